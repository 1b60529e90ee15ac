import QtQuick
import Kinora

// The router's page for a location that matches no route.
Rectangle {
    id: root
    property var page: ({})
    color: Theme.surfaceColor
    Column {
        anchors.centerIn: parent
        spacing: Theme.spacingS
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Page not found"); font.pixelSize: 18; font.bold: true; color: Theme.bodyColor }
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: root.page.location || ""; font.pixelSize: 12; color: Theme.bodyColor }
    }
}
