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

    Row {
        anchors.centerIn: parent
        Repeater {
            model: ["\u25C2", "\u25B8"]
            Text {
                required property string modelData
                text: modelData
                color: "white"
                font.pixelSize: Math.round(root.size * 0.7 * 0.7)
            }
        }
    }
}
