import QtQuick
import Kinora

// The prescription player's audio settings sheet: the players' sheet bound to this player's own
// choices, which the workout player does not share.
AudioSettingsContent {
    settings: AudioSettingsModel {
        player: "prescription"
    }
}
