import QtQuick
import Kinora

// A player's countdown of `seconds` (M:SS) with `playing`: whether it is counting. With `hidden`
// it folds to an empty gap over 500 ms; the countdown keeps running (and stays alive) meanwhile.
Item {
    id: root

    property int seconds: 0
    property color color: Theme.sessionBuilder
    property bool hidden: false
    readonly property bool playing: state.playing
    readonly property string timeLeft: text.timeLeft

    objectName: "player-countdown"
    implicitWidth: text.implicitWidth
    implicitHeight: hidden ? 0 : text.implicitHeight
    clip: true

    Behavior on implicitHeight {
        NumberAnimation { duration: 500; easing.type: Easing.InOutQuad }
    }

    PlayerCountdownModel {
        id: state
        seconds: root.seconds
    }

    TimerText {
        id: text
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        seconds: root.seconds
        color: Theme.legible(root.color, Theme.surfaceColor, true)
        opacity: root.hidden ? 0 : 1
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: 500 }
        }
    }
}
