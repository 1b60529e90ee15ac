import QtQuick

// The router's page for a location that matches no route.
Rectangle {
    property var page: ({})
    color: "white"
    Column {
        anchors.centerIn: parent
        spacing: 8
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "Page not found"; font.pixelSize: 18; font.bold: true; color: "#4F4F4F" }
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: page.location || ""; font.pixelSize: 12; color: "#4F4F4F" }
    }
}
