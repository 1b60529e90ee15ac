import QtQuick
import Kinora

// The five seconds before an exercise: back (the exercise before, or on the first only the sounds
// stop), the "get ready" countdown, next (start now), then "next prescription", the exercise's
// name and its video.
Rectangle {
    id: root

    required property PrescriptionOverviewModel player

    objectName: "prescribed-exercise-preview"
    color: Qt.tint(Theme.surfaceColor, Theme.tint(Theme.kinoraBeige, 0.4))

    Column {
        anchors.top: parent.top
        anchors.topMargin: Theme.pageBackRowTop + Theme.spacingL
        x: Theme.spacingXL
        width: parent.width - 2 * Theme.spacingXL
        spacing: Theme.spacingXL

        LeadInHeader {
            width: parent.width
            label: qsTr("get ready")
            seconds: root.player.seconds
            countdownColor: Theme.prescriptions
            onBackTapped: root.player.setPreviousPrescribedExercise()
            onNextTapped: root.player.showPrescribedExerciseInfo()
        }

        Column {
            width: parent.width
            spacing: Theme.spacingS

            Text {
                objectName: "preview-next-prescription"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("next prescription")
                font: Theme.allUppercase(Theme.titleSmall)
                color: Theme.legible(Theme.prescriptions, root.color)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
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

        ExerciseVideoBox {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 320)
            url: root.player.exerciseVideo
            exerciseName: root.player.exerciseName
        }
    }

    PoweredByBottom {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        shadow: false
        color: root.color
    }
}
