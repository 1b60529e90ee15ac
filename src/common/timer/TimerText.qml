import QtQuick
import Kinora

// The countdown of `seconds`, centred in a box 110 wide, with a soft drop shadow. Showing it creates
// that countdown (and so starts it).
Item {
    id: root

    property int seconds: 0
    property color color: Theme.sessionBuilder
    readonly property string timeLeft: model.timeLeft

    objectName: "timer-text"
    width: 110
    implicitWidth: 110
    implicitHeight: label.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: timeLeft

    TimerTextModel {
        id: model
        seconds: root.seconds
    }

    Text {
        id: label
        objectName: "timer-text-label"
        anchors.fill: parent
        text: model.timeLeft
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: Theme.displayMedium
        color: root.color
    }

    // One soft drop shadow, 3 below the text: the text's own shape, blurred, from one small
    // picture (a blur on a layer would need a shader and an offscreen texture per countdown).
    Image {
        readonly property real blur: 6
        // The blur reaches about three standard deviations past the text.
        readonly property int pad: Math.ceil(3 * (blur * 0.57735 + 0.5))
        readonly property int boxWidth: Math.ceil(label.width)
        readonly property int boxHeight: Math.ceil(label.height)

        objectName: "timer-text-shadow"
        x: label.x - pad
        y: label.y + 3 - pad
        z: -1
        width: boxWidth + 2 * pad
        height: boxHeight + 2 * pad
        smooth: true
        source: boxWidth > 0 && boxHeight > 0 && label.text.length > 0
            ? "image://kinora-text-shadow/" + blur + "/" + pad + "/" + String(Theme.shadowColor).slice(1) + "/"
                + boxWidth + "x" + boxHeight + "/" + label.font.pixelSize + "/" + label.font.weight + "/"
                + encodeURIComponent(label.font.family) + "/" + encodeURIComponent(label.text)
            : ""
    }
}
