pragma ComponentBehavior: Bound

import QtQuick
import Kinora

// Texts on a vertical timeline: a node at the left of each, joined by a thin line.
Column {
    id: root

    property var texts: []
    property color color: Theme.primary

    objectName: "instructions-list"

    Repeater {
        model: root.texts

        Item {
            id: row
            required property int index
            required property string modelData

            width: root.width
            height: Math.max(label.implicitHeight + 2 * Theme.spacingL, 2 * Theme.spacingL)

            // The line to the previous and to the next node.
            Rectangle {
                x: 7.5
                width: 1
                y: row.index === 0 ? parent.height / 2 : 0
                height: (row.index === 0 ? parent.height / 2 : parent.height)
                    - (row.index === root.texts.length - 1 ? parent.height / 2 : 0)
                color: Theme.timelineColor
            }

            Rectangle {
                objectName: "instructions-node"
                width: 16
                height: 16
                radius: 8
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.surfaceColor
                border.width: 1
                border.color: root.color

                SoftShadow {
                    radius: 8
                    blur: 4
                    offsetY: 2
                }
            }

            Text {
                id: label
                x: 2 * Theme.spacingL
                width: parent.width - x
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                wrapMode: Text.WordWrap
                font: Theme.bodyMedium
                color: Theme.bodyColor
            }
        }
    }
}
