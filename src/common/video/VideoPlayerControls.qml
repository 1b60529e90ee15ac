import QtQuick
import Kinora

// The row of player buttons under an exercise video. The screen passes whether it is playing: a
// tap on "previous" asks for a restart and a double tap (when `previousAction` is given) runs
// that action; the middle button asks to play or pause; the last asks for the next exercise. The
// controls hold no state.
Item {
    id: root

    property bool playing: false
    property var previousAction: null

    signal restartTapped()
    signal playPauseTapped()
    signal nextTapped()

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
                onTapped: root.restartTapped()
                doubleTapAction: root.previousAction
                Accessible.name: qsTr("Previous")
            }

            CircleIconButton {
                id: playPause
                objectName: "video-play-pause-button"
                anchors.verticalCenter: parent.verticalCenter
                icon: root.playing ? "assets/pause_icon.svg" : "assets/play_icon.svg"
                size: 90
                inset: 24
                onTapped: root.playPauseTapped()
                Accessible.name: root.playing ? qsTr("Pause") : qsTr("Play")
            }

            CircleIconButton {
                id: next
                objectName: "video-next-button"
                anchors.verticalCenter: parent.verticalCenter
                icon: "assets/next_icon.svg"
                size: 50
                inset: 12
                onTapped: root.nextTapped()
                Accessible.name: qsTr("Next")
            }
        }
    }
}
