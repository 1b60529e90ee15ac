import QtQuick
import Kinora

// The workout player: one view per state of the session, the leave dialog and the audio
// settings. The session lives as long as this screen.
// The views' components use this file's ids; qmllint (Qt 6.4) cannot follow ids into them, so
// those lines carry "qmllint disable unqualified".
Item {
    id: root

    property var page

    objectName: "workout-session-screen"
    /// The shown view covers the screen with opaque colour (the root view's background need not
    /// be drawn under it).
    readonly property bool opaque: shownView.item?.opaque === true

    // The system back does what the shown view's back button does (its close button on the
    // complete view); the error view's back pops, as the page stack does by itself.
    signal backRequested(var event)
    onBackRequested: (event) => {
        switch (sessionModel.view) {
        case WorkoutSessionView.Phase: sessionModel.phaseBack(); break
        case WorkoutSessionView.ComingUp: sessionModel.comingUpBack(); break
        case WorkoutSessionView.Exercise: shownView.item.goBack(); break
        case WorkoutSessionView.Complete: sessionModel.leaveModule(); break
        default: return
        }
        event.accepted = true
    }

    /// The leave dialog.
    function showConfirmationDialog() {
        dialogs().leave.open()
    }

    /// The audio settings, for a session that was (or was not) playing when they were asked for.
    function showAudioSettingsDialog(wasPlaying) {
        dialogs().audio.openFor(wasPlaying)
    }

    /// The two dialogs (WorkoutSessionDialogs), built when the first of them opens. Not named by
    /// type here: naming it would load it, and Quick Controls with it, with this screen.
    function dialogs() {
        if (dialogLoader.item === null)
            dialogLoader.setSource(Qt.resolvedUrl("WorkoutSessionDialogs.qml"),
                                   { session: sessionModel, choices: audioChoices })
        return dialogLoader.item
    }

    WorkoutSessionModel {
        id: sessionModel
        page: root.page
    }

    AudioSettingsModel {
        id: audioChoices
        player: "workout"
    }

    Loader {
        id: shownView
        anchors.fill: parent
        sourceComponent: {
            switch (sessionModel.view) {
            case WorkoutSessionView.Phase: return phaseView
            case WorkoutSessionView.ComingUp: return comingUpView
            case WorkoutSessionView.Exercise: return exerciseView
            case WorkoutSessionView.Complete: return completeView
            default: return unavailableView
            }
        }
    }

    Component {
        id: phaseView
        WorkoutSessionShowPhaseScreen {
            shown: sessionModel.phase // qmllint disable unqualified
            onBackTapped: sessionModel.phaseBack() // qmllint disable unqualified
            onNextTapped: sessionModel.phaseNext() // qmllint disable unqualified
        }
    }

    Component {
        id: comingUpView
        WorkoutSessionComingUpScreen {
            shown: sessionModel.comingUp // qmllint disable unqualified
            onBackTapped: sessionModel.comingUpBack() // qmllint disable unqualified
            onNextTapped: sessionModel.comingUpNext() // qmllint disable unqualified
        }
    }

    Component {
        id: exerciseView
        WorkoutSessionShowExerciseScreen {
            shown: sessionModel.exercise // qmllint disable unqualified
            session: sessionModel // qmllint disable unqualified
            onLeaveAsked: root.showConfirmationDialog() // qmllint disable unqualified
            onAudioSettingsAsked: (playing) => root.showAudioSettingsDialog(playing) // qmllint disable unqualified
        }
    }

    Component {
        id: completeView
        WorkoutSessionCompleteScreen {
            shown: sessionModel.complete // qmllint disable unqualified
            onCloseTapped: sessionModel.leaveModule() // qmllint disable unqualified
        }
    }

    Component {
        id: unavailableView
        ErrorScreen {}
    }

    // The dialogs bring Quick Controls, which nothing else of the player needs: they load, by
    // URL, with the first dialog that opens.
    Loader {
        id: dialogLoader
    }
}
