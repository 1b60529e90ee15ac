import QtQuick
import Kinora

// The page of the session builder's views: the session builder's colour at 10 % with a light
// sheet with rounded top corners in front of it. The top row (back and close) lies on the tint and
// the title starts on the sheet, clear of its edge.
Rectangle {
    id: root

    default property alias content: contentArea.data
    property real sheetTop: 96
    readonly property real topRowY: Theme.pageBackRowTop
    /// Where the title starts: under the top row, 12 below the sheet's edge.
    readonly property real titleY: topRowY + Theme.topBarButtonSize + Theme.spacingXL

    color: Theme.tint(Theme.sessionBuilder, 0.1)
    clip: true

    Rectangle {
        objectName: "page-sheet"
        y: root.sheetTop
        width: parent.width
        height: root.height + radius
        radius: Theme.mediumRadius
        color: Theme.sheetColor
    }

    Item {
        id: contentArea
        anchors.fill: parent
    }
}
