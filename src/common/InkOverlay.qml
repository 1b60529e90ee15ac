import QtQuick
import Kinora

// The pressed look of a tappable surface: a shade within the surface's corners that fades in
// while its tap handler is pressed and out when the press ends. A press that turns into a drag
// (a list being flung) loses its shade at once: a fade still running as the finger lifts costs the
// list's flick its first frame.
Rectangle {
    id: root

    /// The tap handler whose press shows the shade.
    property TapHandler handler

    objectName: "ink-overlay"
    anchors.fill: parent
    // Takes the corners of the surface it lies on, when it has any.
    radius: (parent as Rectangle)?.radius ?? 0
    color: Theme.inkColor
    opacity: 0

    function fadeTo(target) {
        if (opacity === target && !fade.running)
            return
        fade.to = target
        fade.restart()
    }

    NumberAnimation {
        id: fade
        target: root
        property: "opacity"
        duration: Theme.pressDuration
    }

    Connections {
        target: root.handler
        function onPressedChanged() {
            root.fadeTo(root.handler.pressed ? 1 : 0)
        }
        function onCanceled() {
            fade.stop()
            root.opacity = 0
        }
    }
}
