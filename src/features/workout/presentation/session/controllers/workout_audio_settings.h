#pragma once

#include "common/player/audio_settings_controller.h"

namespace kinora {

/// The workout player's audio choices; its settings sheet names the player "workout".
inline const auto audioSettingsControllerProvider = audioSettingsControllerFamily("workout");

}  // namespace kinora
