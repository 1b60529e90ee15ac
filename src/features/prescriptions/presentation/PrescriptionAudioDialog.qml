import QtQuick
import Kinora

// The prescription player's audio settings; PrescriptionOverviewScreen builds it when it first
// opens.
AudioSettingsDialog {
    id: root

    required property PrescriptionOverviewModel player

    onResumeAsked: player.pausePlayPrescribedExercise()

    PrescriptionAudioSettingsContent {
        width: parent.width
        onConfirmed: root.confirm()
    }
}
