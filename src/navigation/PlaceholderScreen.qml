import QtQuick
import Kinora

// Shown for a route whose screen is not part of this build.
Rectangle {
    id: root
    property var page: ({})
    color: Theme.surfaceColor
    Text {
        anchors.centerIn: parent
        text: root.page.routeName || ""
        font.pixelSize: 18
        color: Theme.bodyColor
    }
    // Leaves the page (or the module, on its first page).
    CustomBackButton {
        x: 16
        y: 56
    }
}
