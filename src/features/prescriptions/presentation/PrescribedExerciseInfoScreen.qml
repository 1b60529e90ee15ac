import QtQuick
import Kinora

// The exercise being played, on a white sheet over the prescriptions tint (above it, how much of
// the list is ready offline): back (to the list, at once), the card with the exercise's name, the sound and instructions buttons, the countdown,
// the looping video and, under it, the player controls or the instructions.
//
// The instructions hold the countdown and the cues while the video plays on; the sound button
// pauses a playing exercise before it asks the screen for the audio settings.
Item {
    id: root

    required property PrescriptionOverviewModel player
    /// Shows the instructions instead of the controls and the countdown; hidden each time the view
    /// is shown after the preview.
    property bool showInstructions: false
    readonly property bool playing: countdown.playing
    readonly property color sheetColor: Theme.surfaceColor
    readonly property color accent: Theme.legible(Theme.prescriptions, sheetColor)
    readonly property color tintColor: Theme.tint(Theme.prescriptions, 0.1)
    /// Covers its area with opaque colour: the band above the sheet and the sheet.
    readonly property bool opaque: Theme.surfaceColor.a === 1 && sheetColor.a === 1

    /// The sound button: the screen shows the audio settings, told whether the exercise played.
    signal audioSettingsAsked(bool wasPlaying)

    function toggleInstructions() {
        showInstructions = !showInstructions
        player.playPauseTimer()
    }

    /// Pauses a playing exercise; says whether it was playing.
    function pauseIfPlaying() {
        const wasPlaying = playing
        if (wasPlaying)
            player.pausePlayPrescribedExercise()
        return wasPlaying
    }

    objectName: "prescribed-exercise-info"

    // The band above the sheet and behind its rounded corners (the sheet covers the rest): the
    // prescriptions' light tint over the surface colour.
    Rectangle {
        width: parent.width
        height: sheet.y + Theme.mediumRadius
        color: Theme.surfaceColor

        Rectangle {
            anchors.fill: parent
            color: root.tintColor
        }
    }

    // In the band above the sheet: how much of the list is ready to play offline.
    OfflineReadinessBar {
        objectName: "info-offline"
        x: Theme.spacingXL
        y: (sheet.y - height) / 2
        width: parent.width - 2 * Theme.spacingXL
        readiness: root.player.offline
        accent: Theme.prescriptions
        background: root.tintColor
    }

    // The sheet, its top corners rounded (the lower ones lie below the screen). Only the band of
    // the rounded corners is blended (the rounded panel drawn whole, clipped to that band); under
    // it the sheet is one opaque rectangle, which the software rasteriser, redrawing the window
    // at every video frame, fills far more cheaply than a blended one the height of the screen.
    Item {
        id: sheet
        objectName: "prescribed-exercise-sheet"
        y: Theme.spacingXXXL
        width: parent.width
        height: parent.height - y + Theme.mediumRadius

        Item {
            width: parent.width
            height: Theme.mediumRadius
            clip: true

            Rectangle {
                width: sheet.width
                height: sheet.height
                radius: Theme.mediumRadius
                color: root.sheetColor
            }
        }

        Rectangle {
            y: Theme.mediumRadius
            width: parent.width
            height: parent.height - y
            color: root.sheetColor
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: sheet.y + Theme.spacingL
        anchors.bottomMargin: footer.height

        Item {
            id: topRow
            x: Theme.spacingXL
            width: parent.width - 2 * Theme.spacingXL
            height: Math.max(card.height, buttons.height)

            CircleIconButton {
                objectName: "info-back-button"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                icon: "assets/icon_arrow_back.svg"
                label: qsTr("Back")
                onTapped: KinoraNavigation.pop()
            }

            RoundedContainer {
                id: card
                objectName: "info-exercise-card"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * (Theme.iconSizeL + Theme.spacingM)
                height: cardTexts.implicitHeight + 2 * Theme.spacingM

                Column {
                    id: cardTexts
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spacingM
                    spacing: Theme.spacingXS

                    Text {
                        objectName: "info-prescription-label"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: qsTr("Prescription")
                        font: Theme.allUppercase(Theme.labelMedium)
                        color: root.accent
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }

                    Text {
                        objectName: "info-exercise-name"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        text: root.player.exerciseName
                        font: Theme.titleLarge
                        color: Theme.kinoraNavy
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                }
            }

            Column {
                id: buttons
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingS

                CircleIconButton {
                    objectName: "info-sound-button"
                    icon: "assets/icon_sound.svg"
                    label: qsTr("Sound settings")
                    onTapped: root.audioSettingsAsked(root.pauseIfPlaying())
                }

                CircleIconButton {
                    objectName: "info-instructions-button"
                    icon: "assets/icon_info.svg"
                    label: root.showInstructions ? qsTr("Hide instructions") : qsTr("Instructions")
                    onTapped: root.toggleInstructions()
                }
            }
        }

        // The countdown; while the instructions show, an empty gap in its place.
        PlayerCountdown {
            id: countdown
            objectName: "info-countdown"
            anchors.top: topRow.bottom
            anchors.topMargin: Theme.spacingM
            width: parent.width
            seconds: root.player.duration
            color: Theme.prescriptions
            hidden: root.showInstructions
        }

        // The video, centred in the room left between the countdown and the lower area; the area
        // is as high as the controls also while it shows the instructions, so the video keeps its
        // size when they open.
        Item {
            anchors.top: countdown.bottom
            anchors.bottom: lowerArea.top
            width: parent.width

            ExerciseVideoBox {
                objectName: "info-video"
                anchors.verticalCenter: parent.verticalCenter
                x: Theme.spacingXL
                width: parent.width - 2 * Theme.spacingXL
                square: false
                maxHeight: Math.min(parent.height - 2 * Theme.spacingS, Theme.prescriptionVideoMaxHeight)
                url: root.player.exerciseVideo
                exerciseName: root.player.exerciseName
                background: root.sheetColor
            }
        }

        InstructionsSwitch {
            id: lowerArea
            objectName: "info-lower-area"
            anchors.bottom: parent.bottom
            x: Theme.spacingXL
            width: parent.width - 2 * Theme.spacingXL
            height: contentHeight
            showInstructions: root.showInstructions
            instructions: root.player.instructions
            accent: Theme.prescriptions

            VideoPlayerControls {
                objectName: "info-controls"
                width: parent.width
                playing: root.playing
                onRestartTapped: root.player.restartPrescribedExercise()
                previousAction: function() { root.player.setPreviousPrescribedExercise() }
                onPlayPauseTapped: root.player.pausePlayPrescribedExercise()
                onNextTapped: root.player.setNextPrescribedExercise()
            }
        }
    }

    // On the sheet, which lies under it in the same colour: only its text and logo are drawn.
    PoweredByBottom {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        shadow: false
        color: "transparent"
    }
}
