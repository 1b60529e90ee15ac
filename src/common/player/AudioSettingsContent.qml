import QtQuick
import Kinora

// The audio settings sheet of a player: a title, a short text, a check row per kind of cue and
// "CONFIRM" in navy. It shows what `settings` holds (a view model with `audioName`, `timingCues`,
// `formTips` and their toggles) and emits `confirmed` on "CONFIRM".
Column {
    id: root

    required property AudioSettingsModel settings

    signal confirmed()

    objectName: "audio-settings-content"
    spacing: Theme.spacingL

    Text {
        objectName: "audio-settings-title"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Audio Settings")
        font: Theme.headlineMedium
        color: Theme.legible(Theme.kinoraNavy, Theme.surfaceColor)
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(240, root.width)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Select the types of audio you\u2019d like to hear during each exercise.")
        font: Theme.bodyMedium
        color: Theme.bodyColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    CircleCheckboxListTile {
        objectName: "audio-settings-name"
        width: root.width
        title: qsTr("Exercise Name")
        subtitle: qsTr("Exercise name at beginning of set")
        color: Theme.legible(Theme.kinoraNavy, Theme.surfaceColor)
        value: root.settings.audioName
        onToggled: root.settings.toggleAudioName()
    }

    CircleCheckboxListTile {
        objectName: "audio-settings-timing"
        width: root.width
        title: qsTr("Timing Cues")
        subtitle: qsTr("Countdowns and half-way notifications")
        color: Theme.legible(Theme.kinoraNavy, Theme.surfaceColor)
        value: root.settings.timingCues
        onToggled: root.settings.toggleTimingCues()
    }

    CircleCheckboxListTile {
        objectName: "audio-settings-tips"
        width: root.width
        title: qsTr("Form Tips")
        subtitle: qsTr("Guidance on setting up each exercise ")
        color: Theme.legible(Theme.kinoraNavy, Theme.surfaceColor)
        value: root.settings.formTips
        onToggled: root.settings.toggleFormTips()
    }

    PrimaryButton {
        objectName: "audio-settings-confirm"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(300, root.width)
        label: qsTr("Confirm")
        color: Theme.legible(Theme.kinoraNavy, Theme.onPrimaryColor)
        onTapped: root.confirmed()
    }
}
