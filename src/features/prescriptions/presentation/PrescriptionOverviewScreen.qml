import QtQuick
import Kinora

// Inline components below use this file's ids; qmllint (Qt 6.4) cannot follow ids into them,
// so those lines carry "qmllint disable unqualified".

// The route "/prescription": the prescription player, one view per state of the player. While
// this screen is shown the player runs; when it goes, the countdown and the sounds stop.
Item {
    id: root

    property var page: ({})

    objectName: "prescription-overview-screen"
    /// The shown view covers the screen with opaque colour (the root view's background need not
    /// be drawn under it).
    readonly property bool opaque: shownView.item?.opaque === true

    // The system back does what the shown view's back button does: the preview plays the entry
    // before; the exercise view and the error view pop, as the page stack does by itself.
    signal backRequested(var event)
    onBackRequested: (event) => {
        if (overview.stateCase !== PrescriptionOverviewView.Preview)
            return
        overview.setPreviousPrescribedExercise()
        event.accepted = true
    }

    /// The audio settings, for an exercise that was (or was not) playing when they were asked
    /// for. The dialog belongs to the screen: it stays while the player moves to another view.
    function showAudioSettingsDialog(wasPlaying) {
        // Built with its first opening, by URL (PrescriptionAudioDialog): it brings Quick
        // Controls, which nothing else of the player needs; naming its type here would load them.
        audioDialog().openFor(wasPlaying)
    }

    function audioDialog() {
        if (dialogLoader.item === null)
            dialogLoader.setSource(Qt.resolvedUrl("PrescriptionAudioDialog.qml"), { player: overview })
        return dialogLoader.item
    }

    // Not handed the page: the root view sets it after the screen is built, and re-observing
    // for it would look to the player like the screen going away, which stops it.
    PrescriptionOverviewModel {
        id: overview
    }

    Loader {
        id: shownView
        objectName: "prescription-overview-loader"
        anchors.fill: parent
        sourceComponent: overview.stateCase === PrescriptionOverviewView.Info ? infoView
            : overview.stateCase === PrescriptionOverviewView.Preview ? previewView
            : overview.stateCase === PrescriptionOverviewView.Unavailable ? unavailableView : null
    }

    Component {
        id: infoView
        PrescribedExerciseInfoScreen {
            player: overview // qmllint disable unqualified
            onAudioSettingsAsked: (playing) => root.showAudioSettingsDialog(playing) // qmllint disable unqualified
        }
    }

    Component {
        id: previewView
        PrescribedExercisePreviewScreen {
            player: overview // qmllint disable unqualified
        }
    }

    Component {
        id: unavailableView
        PrescriptionUnavailable {
            reason: overview.reason // qmllint disable unqualified
        }
    }

    Loader {
        id: dialogLoader
    }
}
