#pragma once

#include "common/player/audio_settings_controller.h"

namespace kinora {

/// The prescription player's audio choices: the same three as the workout player's, held apart
/// from them (a change in one player does not reach the other). Its settings sheet names the
/// player "prescription".
inline const auto prescriptionAudioSettingsControllerProvider = audioSettingsControllerFamily("prescription");

}  // namespace kinora
