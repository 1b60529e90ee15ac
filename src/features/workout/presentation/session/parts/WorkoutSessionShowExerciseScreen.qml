import QtQuick
import Kinora

// The slot being played: its name, countdown, looping video and, below, either the instructions
// or the workout's focus, the move counter and the player controls. The back and sound buttons
// pause a playing session before they open their dialog.
Rectangle {
    id: root

    required property var shown
    required property WorkoutSessionModel session
    property bool showInstructions: false
    readonly property bool playing: countdown.playing
    /// Covers its area with opaque colour.
    readonly property bool opaque: color.a === 1

    signal leaveAsked()
    signal audioSettingsAsked(bool wasPlaying)

    objectName: "workout-exercise-view"
    color: Theme.surfaceColor

    // The back button: a playing exercise pauses, then the leave dialog asks.
    function goBack() {
        pauseIfPlaying()
        leaveAsked()
    }

    function pauseIfPlaying() {
        const wasPlaying = playing
        if (wasPlaying)
            session.pausePlay()
        return wasPlaying
    }

    Item {
        id: topBar
        objectName: "workout-exercise-top-bar"
        anchors.top: parent.top
        anchors.topMargin: Theme.spacingXXXL
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingL
        height: sideButtons.height

        CircleIconButton {
            objectName: "workout-exercise-back"
            anchors.left: parent.left
            anchors.top: parent.top
            icon: "assets/icon_arrow_back.svg"
            label: qsTr("Back")
            onTapped: {
                root.goBack()
            }
        }

        Text {
            objectName: "workout-exercise-block"
            anchors.centerIn: parent
            width: parent.width - 2 * (sideButtons.width + Theme.spacingS)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.shown.blockName
            font: Theme.allUppercase(Theme.labelLarge)
            color: Theme.legible(Theme.kinoraNavy, Theme.surfaceColor)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Column {
            id: sideButtons
            anchors.right: parent.right
            spacing: Theme.spacingS

            CircleIconButton {
                objectName: "workout-exercise-sound"
                icon: "assets/icon_sound.svg"
                label: qsTr("Sound settings")
                onTapped: root.audioSettingsAsked(root.pauseIfPlaying())
            }

            CircleIconButton {
                objectName: "workout-exercise-info"
                icon: "assets/icon_info.svg"
                label: root.showInstructions ? qsTr("Hide instructions") : qsTr("Instructions")
                onTapped: {
                    root.showInstructions = !root.showInstructions
                    root.session.playPauseTimer()
                }
            }
        }
    }

    Flickable {
        anchors.top: topBar.bottom
        anchors.topMargin: Theme.spacingS
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + Theme.spacingXL
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            Text {
                objectName: "workout-exercise-name"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.shown.exerciseName
                font: Theme.headlineMedium
                color: Theme.legible(Theme.kinoraNavy, Theme.surfaceColor)
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            PlayerCountdown {
                id: countdown
                anchors.horizontalCenter: parent.horizontalCenter
                seconds: root.shown.duration
                color: Theme.sessionBuilder
                hidden: root.showInstructions
            }

            ExerciseVideoBox {
                width: parent.width
                square: false
                maxHeight: Theme.workoutVideoMaxHeight
                url: root.shown.videoUrl
                exerciseName: root.shown.exerciseName
                background: root.color
            }

            InstructionsSwitch {
                width: parent.width
                showInstructions: root.showInstructions
                instructions: root.shown.instructions
                accent: Theme.sessionBuilder

                Column {
                    width: parent.width

                    Item {
                        width: parent.width
                        height: Math.max(focusLabel.implicitHeight, moveLabel.implicitHeight)

                        IconLabel {
                            id: focusLabel
                            objectName: "workout-exercise-focus"
                            anchors.left: parent.left
                            icon: "assets/type_icon.svg"
                            text: root.shown.modality
                            color: Theme.legible(Theme.kinoraNavy, Theme.surfaceColor)
                        }

                        IconLabel {
                            id: moveLabel
                            objectName: "workout-exercise-move"
                            anchors.right: parent.right
                            icon: "assets/stat_icon.svg"
                            text: root.shown.move
                            color: Theme.legible(Theme.kinoraNavy, Theme.surfaceColor)
                        }
                    }

                    VideoPlayerControls {
                        width: parent.width
                        playing: root.playing
                        onRestartTapped: root.session.restart()
                        previousAction: function() { root.session.previous() }
                        onPlayPauseTapped: root.session.pausePlay()
                        onNextTapped: root.session.next()
                    }
                }
            }
        }
    }
}
