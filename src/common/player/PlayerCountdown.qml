import QtQuick
import Kinora

// A player's countdown of `seconds` (M:SS) with `playing`: whether it is counting. With `hidden`
// it fades out over 500 ms and leaves an empty gap of its own height, so what stands below it
// does not move; the countdown keeps running (and stays alive) meanwhile.
Item {
    id: root

    property int seconds: 0
    property color color: Theme.sessionBuilder
    property bool hidden: false
    readonly property bool playing: state.playing
    readonly property string timeLeft: text.timeLeft

    objectName: "player-countdown"
    implicitWidth: text.implicitWidth
    implicitHeight: text.implicitHeight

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
            NumberAnimation { duration: Theme.crossFadeDuration }
        }
    }
}
