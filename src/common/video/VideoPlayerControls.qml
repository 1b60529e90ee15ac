import QtQuick
import Kinora

// The row of player buttons under an exercise video. The screen passes whether it is playing and
// the actions: a tap on "previous" restarts the exercise and a double tap (when
// `previousAction` is given) goes to the previous one; the middle button plays or pauses; the
// last goes to the next exercise. The controls hold no state.
Item {
    id: root

    property bool playing: false
    property var restartAction: null
    property var previousAction: null
    property var playPauseAction: null
    property var nextAction: null

    objectName: "video-player-controls"
    implicitWidth: 343
    implicitHeight: bar.height + 2 * 16

    RoundedContainer {
        id: bar
        objectName: "video-player-controls-bar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 125
        color: Theme.kinoraBeige
        radius: Theme.mediumRadius

        // Three buttons spread evenly over 250 units: equal space before, between and after.
        Row {
            readonly property real area: Math.min(250, bar.width)
            anchors.centerIn: parent
            spacing: Math.max(0, (area - previous.width - playPause.width - next.width) / 4)

            CircleIconButton {
                id: previous
                objectName: "video-previous-button"
                anchors.verticalCenter: parent.verticalCenter
                icon: "assets/previous_icon.svg"
                size: 50
                inset: 12
                tapAction: root.restartAction
                doubleTapAction: root.previousAction
                Accessible.name: "Previous"
            }

            CircleIconButton {
                id: playPause
                objectName: "video-play-pause-button"
                anchors.verticalCenter: parent.verticalCenter
                icon: root.playing ? "assets/pause_icon.svg" : "assets/play_icon.svg"
                size: 90
                inset: 24
                tapAction: root.playPauseAction
                Accessible.name: root.playing ? "Pause" : "Play"
            }

            CircleIconButton {
                id: next
                objectName: "video-next-button"
                anchors.verticalCenter: parent.verticalCenter
                icon: "assets/next_icon.svg"
                size: 50
                inset: 12
                tapAction: root.nextAction
                Accessible.name: "Next"
            }
        }
    }
}
