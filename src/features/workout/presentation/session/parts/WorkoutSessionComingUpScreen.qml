import QtQuick
import Kinora

// The five seconds before a slot: "GET READY" (or "TAKE A REST" after a rest) over the
// countdown, "NEXT EXERCISE", the exercise's name and its video.
LeadInFrame {
    id: root

    required property var shown

    signal backTapped()
    signal nextTapped()

    objectName: "workout-coming-up-view"

    Column {
        width: parent.width
        spacing: Theme.spacingL

        LeadInHeader {
            width: parent.width
            label: root.shown.label
            seconds: root.shown.seconds
            onBackTapped: root.backTapped()
            onNextTapped: root.nextTapped()
        }

        Text {
            objectName: "workout-coming-up-title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Next exercise")
            font: Theme.allUppercase(Theme.labelLarge)
            color: Theme.legible(Theme.kinoraNavy, Theme.kinoraBeige)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            objectName: "workout-coming-up-name"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.shown.exerciseName
            font: Theme.headlineMedium
            color: Theme.legible(Theme.kinoraNavy, Theme.kinoraBeige)
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ExerciseVideoBox {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 300)
            url: root.shown.videoUrl
            exerciseName: root.shown.exerciseName
        }
    }
}
