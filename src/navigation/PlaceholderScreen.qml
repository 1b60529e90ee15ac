import QtQuick
import Kinora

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
    // Leaves the page (or the module, on its first page).
    CustomBackButton {
        x: 16
        y: 56
    }
}
