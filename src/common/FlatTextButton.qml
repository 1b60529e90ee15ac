import QtQuick
import Kinora

// A flat text button: no fill and no elevation, its label upper-cased in `color` (deepened where
// the `background` behind it needs it for the label to read), with a pressed shade. 300 × 50, the
// size of the module's buttons.
Item {
    id: root

    property string label
    property color color: Theme.primary
    property color background: Theme.surfaceColor
    property var action: null

    signal tapped()

    objectName: "flat-text-button"
    implicitWidth: 300
    implicitHeight: 50

    Accessible.role: Accessible.Button
    Accessible.name: label.toUpperCase()
    Accessible.onPressAction: activate()

    function activate() {
        tapped()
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
        objectName: "flat-text-button-label"
        anchors.centerIn: parent
        text: root.label.toUpperCase()
        font: Theme.labelLarge
        color: Theme.legible(root.color, root.background)
    }

    FocusRing {
        radius: Theme.bigRadius
        onActivated: root.activate()
    }

    TapTarget {
        id: tap
        onTapped: root.activate()
    }
}
