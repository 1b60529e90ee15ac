import QtQuick
import Kinora

// A flat button: its label upper-cased in `color` (deepened where the background needs it), with
// a pressed shade. 300 × 50, like the raised button it sits under.
Item {
    id: root

    property string label
    property color color: Theme.primary
    property color background: Theme.surfaceColor
    property var action: null

    objectName: "player-text-button"
    implicitWidth: 300
    implicitHeight: 50

    Accessible.role: Accessible.Button
    Accessible.name: label.toUpperCase()
    Accessible.onPressAction: activate()

    function activate() {
        const act = action
        if (typeof act === "function")
            act()
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.bigRadius
        color: Theme.tint(root.color, 0.12)
        opacity: tap.pressed ? 1 : 0
    }

    Text {
        anchors.centerIn: parent
        text: root.label.toUpperCase()
        font: Theme.labelLarge
        color: Theme.legible(root.color, root.background)
    }

    TapHandler {
        id: tap
        onTapped: root.activate()
    }
}
