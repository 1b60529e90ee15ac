import QtQuick
import QtQuick.Controls
import Kinora

// The audio settings over the exercise view: a white card with a round close button at its top
// right corner. The close button resumes the exercise when it was playing as the dialog opened;
// "CONFIRM" resumes it whatever it did before; a tap outside only closes the dialog.
Popup {
    id: root

    /// Whether the exercise was playing when the dialog was asked for.
    property bool wasPlaying: false

    /// The exercise should go on (the dialog closes right after).
    signal resumeRequested()

    function openFor(playing) {
        wasPlaying = playing
        open()
    }

    function closeWith(resume) {
        if (resume)
            resumeRequested()
        close()
    }

    parent: Overlay.overlay
    x: Math.round((parent ? parent.width - width : 0) / 2)
    y: Math.round((parent ? parent.height - height : 0) / 2)
    width: parent ? parent.width - 2 * Theme.spacingXL : 0
    modal: true
    dim: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0

    Overlay.modal: Rectangle {
        color: Theme.scrimColor
    }

    background: Item {}

    contentItem: Item { // qmllint disable deferred-property-id
        objectName: "prescription-audio-settings-dialog"
        implicitHeight: card.height + 35 / 2

        RoundedContainer {
            id: card
            y: 35 / 2
            width: parent.width
            height: content.implicitHeight + 2 * Theme.spacingXL

            PrescriptionAudioSettingsContent {
                id: content
                x: Theme.spacingXL
                y: Theme.spacingXL
                width: parent.width - 2 * Theme.spacingXL
                confirmAction: function() { root.closeWith(true) }
            }
        }

        CircleIconButton {
            objectName: "audio-settings-close"
            anchors.right: parent.right
            anchors.rightMargin: -35 / 4
            y: 0
            icon: "assets/icon_close.svg"
            label: "Close"
            tapAction: function() { root.closeWith(root.wasPlaying) }
        }
    }
}
