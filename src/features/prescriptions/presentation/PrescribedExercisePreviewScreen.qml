import QtQuick
import Kinora

// The five seconds before an exercise: back (the exercise before, or on the first only the sounds
// stop), the "get ready" countdown, next (start now), then "next prescription", the exercise's
// name and its video.
Rectangle {
    id: root

    required property PrescriptionOverviewModel player
    readonly property color accent: Theme.legible(Theme.prescriptions, color)

    objectName: "prescribed-exercise-preview"
    color: Qt.tint(Theme.surfaceColor, Qt.rgba(Theme.kinoraBeige.r, Theme.kinoraBeige.g, Theme.kinoraBeige.b, 0.4))

    Column {
        anchors.top: parent.top
        anchors.bottom: footer.top
        anchors.topMargin: 36 + Theme.spacingL
        x: Theme.spacingXL
        width: parent.width - 2 * Theme.spacingXL
        spacing: Theme.spacingXL

        Item {
            width: parent.width
            height: countdown.height

            CircleIconButton {
                objectName: "preview-back-button"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                icon: "assets/icon_arrow_back.svg"
                label: "Previous exercise"
                tapAction: function() { root.player.setPreviousPrescribedExercise() }
            }

            Column {
                id: countdown
                anchors.horizontalCenter: parent.horizontalCenter

                Text {
                    objectName: "preview-get-ready"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "get ready".toUpperCase()
                    font: Theme.labelLarge
                    color: Theme.kinoraNavy
                }

                TimerText {
                    objectName: "preview-countdown"
                    anchors.horizontalCenter: parent.horizontalCenter
                    seconds: root.player.seconds
                    color: Theme.legible(Theme.prescriptions, root.color, true)
                }
            }

            CircleIconButton {
                objectName: "preview-next-button"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: "assets/icon_arrow_next.svg"
                label: "Start exercise"
                tapAction: function() { root.player.showPrescribedExerciseInfo() }
            }
        }

        Column {
            width: parent.width
            spacing: Theme.spacingS

            Text {
                objectName: "preview-next-prescription"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "next prescription".toUpperCase()
                font: Theme.titleSmall
                color: root.accent
            }

            Text {
                objectName: "preview-exercise-name"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.player.exerciseName
                font: Theme.headlineMedium
                color: Theme.kinoraNavy
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        RoundedContainer {
            objectName: "preview-video-box"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 320)
            height: width

            CachedVideoPlayerView {
                anchors.fill: parent
                anchors.margins: Theme.spacingS
                url: root.player.exerciseVideo
                crop: true
            }
        }
    }

    PoweredByBottom {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        shadow: false
        color: root.color
    }
}
