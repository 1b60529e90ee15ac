import QtQuick
import Kinora

// The prescription player's audio settings: which cues to hear, and "CONFIRM", which resumes the
// exercise and closes the dialog.
Column {
    id: root

    /// Runs when "CONFIRM" is tapped.
    property var confirmAction: null
    readonly property color accent: Theme.legible(Theme.prescriptions, Theme.surfaceColor)

    objectName: "prescription-audio-settings-content"
    spacing: Theme.spacingL

    PrescriptionAudioSettingsModel {
        id: settings
    }

    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Audio Settings"
        font: Theme.headlineSmall
        color: Theme.kinoraNavy
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Select the types of audio you\u2019d like to hear during each exercise."
        font: Theme.bodyMedium
        color: Theme.bodyColor
    }

    CircleCheckboxListTile {
        objectName: "audio-setting-name"
        width: parent.width
        title: "Exercise Name"
        subtitle: "Exercise name at beginning of set"
        color: root.accent
        value: settings.audioName
        changeAction: function() { settings.setAudioName() }
    }

    CircleCheckboxListTile {
        objectName: "audio-setting-timing"
        width: parent.width
        title: "Timing Cues"
        subtitle: "Countdowns and half-way notifications"
        color: root.accent
        value: settings.timingCues
        changeAction: function() { settings.setTimingCues() }
    }

    CircleCheckboxListTile {
        objectName: "audio-setting-tips"
        width: parent.width
        title: "Form Tips"
        subtitle: "Guidance on setting up each exercise "
        color: root.accent
        value: settings.formTips
        changeAction: function() { settings.setFormTips() }
    }

    PrimaryButton {
        objectName: "audio-settings-confirm"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, implicitWidth)
        label: "Confirm"
        action: root.confirmAction
    }
}
