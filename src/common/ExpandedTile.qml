import QtQuick
import QtQuick.Layouts
import Kinora

// A white card with a tappable header (title row and trailing view) that opens to show its
// content. It follows its controller; a tap on the header of an enabled card toggles the
// controller, then emits `tapped`.
Item {
    id: root

    property int index: 0
    property ExpandedTileController controller: ExpandedTileController {}
    property bool tileEnabled: true
    property Component title: null
    property Component trailing: null
    property Component content: null
    readonly property bool expanded: controller ? controller.expanded : false
    readonly property real radius: Theme.mediumRadius
    /// What the header is called for assistive technology, and what more it shows (a summary).
    property string headerName: ""
    property string headerDescription: ""

    signal tapped()

    objectName: "expanded-tile"
    implicitWidth: parent ? parent.width : 360
    implicitHeight: card.height + 2 * Theme.spacingXS

    Rectangle {
        id: card
        x: Theme.spacingL
        y: Theme.spacingXS
        width: root.width - 2 * Theme.spacingL
        height: header.height + bodyArea.height
        radius: root.radius
        color: Theme.surfaceColor

        SoftShadow {
            radius: card.radius
            blur: root.expanded ? 12 : 6
            offsetX: root.expanded ? 4 : 2
            offsetY: root.expanded ? 6 : 3
        }

        Item {
            id: header
            objectName: "expanded-tile-header"
            width: parent.width
            height: headerRow.implicitHeight + 2 * Theme.spacingXL

            Accessible.role: Accessible.Button
            Accessible.name: root.headerName !== "" ? root.headerName : qsTr("Tile %1").arg(root.index + 1)
            Accessible.description: root.headerDescription
            Accessible.onPressAction: root.headerTapped()
            ReaderState.disabled: !root.tileEnabled
            ReaderState.expandable: true
            ReaderState.expanded: root.expanded

            // Pressed shade: all corners round while closed, only the top ones while open.
            Rectangle {
                anchors.fill: parent
                radius: root.radius
                color: Theme.splashColor
                opacity: headerTap.pressed ? 1 : 0

                Rectangle {
                    visible: root.expanded
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: root.radius
                    color: parent.color
                }
            }

            RowLayout {
                id: headerRow
                x: Theme.spacingXL
                y: Theme.spacingXL
                width: parent.width - 2 * Theme.spacingXL
                spacing: 0

                Loader {
                    Layout.fillWidth: true
                    sourceComponent: root.title
                }
                Loader {
                    Layout.leftMargin: Theme.spacingXS
                    Layout.rightMargin: Theme.spacingXS
                    sourceComponent: root.trailing
                    visible: root.trailing !== null
                }
            }

            FocusRing {
                focusable: root.tileEnabled
                radius: root.radius
                onActivated: root.headerTapped()
            }

            TapTarget {
                id: headerTap
                enabled: root.tileEnabled
                onTapped: root.headerTapped()
            }
        }

        Item {
            id: bodyArea
            anchors.top: header.bottom
            width: parent.width
            height: root.expanded ? contentLoader.implicitHeight + Theme.spacingXL : 0
            clip: true

            Behavior on height {
                NumberAnimation { duration: Theme.expandDuration; easing.type: Easing.Bezier; easing.bezierCurve: [0.25, 0.1, 0.25, 1, 1, 1] }
            }

            Loader {
                id: contentLoader
                objectName: "expanded-tile-content"
                x: Theme.spacingXL
                width: parent.width - 2 * Theme.spacingXL
                active: root.expanded || bodyArea.height > 0
                sourceComponent: root.content
            }
        }
    }

    function headerTapped() {
        if (!tileEnabled || !controller)
            return
        controller.toggle()
        tapped()
    }
}
