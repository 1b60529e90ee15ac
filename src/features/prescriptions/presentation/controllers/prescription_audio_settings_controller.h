#pragma once

#include "common/player/audio_settings_controller.h"

namespace kinora {

/// The prescription player's holder of its audio choices: the players' shared holder, kept under
/// this player's name. The same three choices as the workout player's, held apart from them (a
/// change in one player does not reach the other).
using PrescriptionAudioSettingsController = AudioSettingsController;

/// The prescription player's PrescriptionAudioSettingsController. Its settings sheet names the
/// player "prescription".
inline const auto prescriptionAudioSettingsControllerProvider = audioSettingsControllerFamily("prescription");

}  // namespace kinora
