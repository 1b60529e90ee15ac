import QtQuick
import Kinora

// The workout player's dialogs: the leave dialog and the audio settings. WorkoutSessionScreen
// builds them when the first of them opens.
Item {
    id: root

    required property WorkoutSessionModel session
    required property AudioSettingsModel choices
    readonly property LeaveSessionDialog leave: leaveDialog
    readonly property AudioSettingsDialog audio: audioDialog

    LeaveSessionDialog {
        id: leaveDialog
        accent: Theme.sessionBuilder
        onStayChosen: root.session.pausePlay()
        onLeaveChosen: root.session.leaveModule()
    }

    AudioSettingsDialog {
        id: audioDialog
        onResumeAsked: root.session.pausePlay()

        AudioSettingsContent {
            width: parent.width
            settings: root.choices
            onConfirmed: audioDialog.confirm()
        }
    }
}
