import QtQuick
import Kinora

// A page filled with a background colour and a light sheet with rounded top corners from
// `sheetTop` down; the content lies over both from 72 down; the round back button sits at the
// top left; optionally the "Powered by" footer is the page's bottom bar.
Rectangle {
    id: root

    default property alias content: contentArea.data
    property alias backgroundColor: root.color
    property bool showFooter: false
    property bool footerShadow: true
    property real sheetTop: 0
    readonly property color sheetColor: Theme.sheetColor

    objectName: "stacked-page-frame"
    color: Theme.surfaceColor
    clip: true

    Item {
        id: body
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.visible ? footer.top : parent.bottom

        // The sheet is as tall as the screen, so only its top corners show.
        Rectangle {
            objectName: "page-sheet"
            y: root.sheetTop
            width: parent.width
            height: root.height + radius
            radius: Theme.mediumRadius
            color: root.sheetColor
        }

        // The back button comes before the content, so that a screen reader reads it first, as it
        // is seen at the top; it is drawn above the content still.
        Item {
            y: Theme.pageBackRowTop
            x: Theme.spacingXL
            width: parent.width - 2 * Theme.spacingXL
            height: Theme.pageBackRowHeight
            z: 1

            CustomBackButton {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Item {
            id: contentArea
            anchors.fill: parent
            anchors.topMargin: Theme.pageContentTop
        }
    }

    PoweredByBottom {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.showFooter
        shadow: root.footerShadow
        color: root.sheetColor
    }
}
