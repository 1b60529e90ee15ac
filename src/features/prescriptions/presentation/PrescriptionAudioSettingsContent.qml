import QtQuick
import Kinora

// The prescription player's audio settings in the players' dialog: the shared sheet bound to this
// player's own choices. The close button resumes an exercise that was playing when the dialog
// opened, "CONFIRM" resumes it whatever it did before, a tap outside only closes.
AudioSettingsDialog {
    objectName: "prescription-audio-settings"
    accent: Theme.prescriptions
    settings: PrescriptionAudioSettingsModel {}
}
