import QtQuick
import Kinora

// The pressed look of a tappable surface: a shade that fades in while pressed, within the
// surface's corners.
Rectangle {
    property bool pressed: false

    anchors.fill: parent
    // Takes the corners of the surface it lies on, when it has any.
    radius: (parent as Rectangle)?.radius ?? 0
    color: Theme.inkColor
    opacity: pressed ? 1 : 0

    Behavior on opacity {
        NumberAnimation { duration: Theme.pressDuration }
    }
}
