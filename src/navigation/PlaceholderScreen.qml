import QtQuick

// Shown for a route whose screen is not part of this build.
Rectangle {
    property var page: ({})
    color: "white"
    Text {
        anchors.centerIn: parent
        text: page.routeName || ""
        font.pixelSize: 18
        color: "#4F4F4F"
    }
}
