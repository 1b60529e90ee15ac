import QtQuick
import Kinora

// A handle of `CustomSlider`: a circle in the primary colour with a pair of white arrows; it
// grows with an elastic spring while pressed.
Rectangle {
    id: root

    property bool pressed: false
    property real size: 32

    width: size
    height: size
    radius: width / 2
    color: Theme.primary
    scale: pressed ? 1.3 : 1

    Behavior on scale {
        NumberAnimation { duration: 700; easing.type: Easing.OutElastic }
    }

    SoftShadow {
        radius: root.radius
        blur: 6
        offsetY: 3
    }

    // A left and a right arrow with a clear gap, so they read as two arrows and not one diamond.
    Row {
        anchors.centerIn: parent
        spacing: Math.round(root.size * 0.1)

        Text {
            text: "\u25C2"
            color: Theme.onPrimaryColor
            font.pixelSize: Math.round(root.size * 0.7 * 0.7)
        }

        Text {
            text: "\u25B8"
            color: Theme.onPrimaryColor
            font.pixelSize: Math.round(root.size * 0.7 * 0.7)
        }
    }
}
