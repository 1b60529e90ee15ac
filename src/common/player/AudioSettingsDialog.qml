import QtQuick
import Kinora

// The dialog frame of a player's audio settings; the player puts its settings sheet inside and
// lets the sheet's "CONFIRM" run `confirm`. The player says whether it was playing when the
// dialog opened (`wasPlaying`): the close button then asks to resume it (`resumeAsked`) and
// closes; "CONFIRM" asks to resume whatever it did before and closes; a tap outside only closes.
PlayerDialog {
    id: root

    property bool wasPlaying: false

    signal resumeAsked()

    name: "audio-settings-dialog"
    accessibleName: qsTr("Audio Settings")
    closesOnOutsideTap: true
    closeAction: function() {
        if (root.wasPlaying)
            root.resume()
        root.close()
    }

    /// Opens the dialog for a player that was (or was not) playing.
    function openFor(playing) {
        wasPlaying = playing
        open()
    }

    function confirm() {
        resume()
        close()
    }

    function resume() {
        resumeAsked()
    }
}
