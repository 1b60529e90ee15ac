import QtQuick
import Kinora

// Keyboard and switch access for the control it is put in (its parent): the control takes focus
// in reading order, Enter, Return and Space emit `activated`, the arrow keys move on in a list,
// and a focused control scrolls into view. While the control has the focus a ring is drawn around
// it: a dark line inside a white one, so that it shows on every background.
Item {
    id: root

    /// The control's corner radius, which the ring follows.
    property real radius: 0
    /// Whether the control takes the focus (a panel only when it is tappable).
    property bool focusable: true
    /// Whether the keys act on the control; a slider takes its own.
    property bool handlesKeys: true
    readonly property bool shown: access.target !== null && access.target.activeFocus

    signal activated()

    objectName: "focus-ring"
    anchors.fill: parent
    anchors.margins: -4
    z: 100
    visible: shown

    KeyboardAccess {
        id: access
        target: root.parent
        handlesKeys: root.handlesKeys
        focusable: root.focusable
        onActivated: root.activated()
    }

    // Drawn only once the control has the focus: a list of controls makes one ring, not one each.
    Loader {
        anchors.fill: parent
        active: root.shown
        sourceComponent: Rectangle {
            radius: root.radius + 4 // qmllint disable unqualified
            color: "transparent"
            border.width: 2
            border.color: Theme.focusHaloColor

            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: root.radius + 2 // qmllint disable unqualified
                color: "transparent"
                border.width: 2
                border.color: Theme.focusRingColor
            }
        }
    }
}
