import QtQuick

// The pressed look of a tappable surface: a shade that fades in while pressed, within the
// surface's corners.
Rectangle {
    property bool pressed: false

    anchors.fill: parent
    radius: parent ? parent.radius || 0 : 0
    color: "#1F000000"
    opacity: pressed ? 1 : 0

    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }
}
