import QtQuick
import QtQuick.Layouts
import Kinora

// A row with a title and a subtitle and, at the right, a round check box on a white circle. It
// keeps no value of its own: a tap on the box emits `toggled` with the new value.
Item {
    id: root

    property string title
    property string subtitle
    property color color: Theme.primary
    property bool value: false

    signal toggled(bool value)

    objectName: "circle-checkbox-list-tile"
    implicitWidth: parent ? parent.width : 300
    implicitHeight: Math.max(texts.implicitHeight, 25)

    RowLayout {
        anchors.fill: parent
        spacing: Theme.spacingS

        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            spacing: 0

            Text {
                Layout.fillWidth: true
                text: root.title
                wrapMode: Text.WordWrap
                font: Theme.headlineSmall
                color: root.color
            }
            Text {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.subtitle
                wrapMode: Text.WordWrap
                font: Theme.bodySmall
                color: Theme.bodyColor
            }
        }

        Rectangle {
            id: circle
            objectName: "circle-checkbox"
            Layout.preferredWidth: 25
            Layout.preferredHeight: 25
            radius: 12.5
            color: Theme.surfaceColor

            Accessible.role: Accessible.CheckBox
            Accessible.name: root.title
            Accessible.description: root.subtitle
            Accessible.checkable: true
            Accessible.checked: root.value
            Accessible.onToggleAction: root.toggle()
            Accessible.onPressAction: root.toggle()

            SoftShadow {
                radius: circle.radius
                blur: 10
                offsetY: 5
            }

            // The check box, drawn 1.4 times its usual 18 units.
            Rectangle {
                anchors.centerIn: parent
                width: 18 * 1.4
                height: 18 * 1.4
                radius: width / 2
                color: root.value ? Theme.checkColor : "transparent"
                border.width: 2
                border.color: root.value ? Theme.checkColor : root.color

                Text {
                    anchors.centerIn: parent
                    visible: root.value
                    text: "\u2713"
                    // The box reads as checked; the mark is its drawing.
                    Accessible.ignored: true
                    color: Theme.onPrimaryColor
                    font.pixelSize: 16
                    font.bold: true
                }
            }

            FocusRing {
                radius: circle.radius
                onActivated: root.toggle()
            }

            TapTarget {
                onTapped: root.toggle()
            }
        }
    }

    function toggle() {
        toggled(!value)
    }
}
