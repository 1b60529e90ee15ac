#pragma once

#include "core/store/providers.h"
#include "common/player/audio_settings.h"

namespace kinora {

/// The prescription player's audio choices: the same three as the workout player's, held apart
/// from them (a change in one player does not reach the other).
class PrescriptionAudioSettingsController : public AudioSettingsController {};

inline const NotifierProvider<PrescriptionAudioSettingsController> prescriptionAudioSettingsControllerProvider{
    Lifetime::keepAlive, "prescriptionAudioSettingsController"};

}  // namespace kinora
