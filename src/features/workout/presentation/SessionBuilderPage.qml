import QtQuick
import Kinora

// The page of the session builder's views: the session builder's colour at 10 % with a light
// sheet with rounded top corners in front of it.
Rectangle {
    id: root

    default property alias content: contentArea.data
    property real sheetTop: 120

    color: Qt.rgba(Theme.sessionBuilder.r, Theme.sessionBuilder.g, Theme.sessionBuilder.b, 0.1)
    clip: true

    Rectangle {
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
