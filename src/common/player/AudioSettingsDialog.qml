import QtQuick
import Kinora

// The audio settings of a player in its dialog frame. The player says whether it was playing
// when the dialog opened (`wasPlaying`): the close button resumes it then (`resumeAction`) and
// closes; "CONFIRM" resumes it whatever it did before and closes; a tap outside only closes.
PlayerDialog {
    id: root

    required property AudioSettingsModel settings
    property bool wasPlaying: false
    property var resumeAction: null
    property color accent: Theme.kinoraNavy

    name: "audio-settings-dialog"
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

    function resume() {
        const act = resumeAction
        if (typeof act === "function")
            act()
    }

    AudioSettingsSheet {
        width: parent.width
        settings: root.settings
        accent: root.accent
        confirmAction: function() {
            root.resume()
            root.close()
        }
    }
}
