#pragma once

#include <string>

#include "common/player/audio_settings.h"
#include "core/store/providers.h"

namespace kinora {

/// A player's audio choices, all on at first, kept in memory while the module runs. Each
/// operation toggles its field.
class AudioSettingsController : public Notifier<AudioSettings> {
public:
    AudioSettings build() override { return {}; }

    void setAudioName() { toggle(&AudioSettings::audioName); }
    void setTimingCues() { toggle(&AudioSettings::timingCues); }
    void setFormTips() { toggle(&AudioSettings::formTips); }

private:
    void toggle(bool AudioSettings::*field) {
        setState(copyWith(state(), [field](AudioSettings& settings) { settings.*field = !(settings.*field); }));
    }
};

/// The audio choices of each player, by the player's name: each player holds its own, and a
/// change in one does not reach another. A view names the player whose choices it shows.
inline const NotifierProviderFamily<AudioSettingsController, std::string> audioSettingsControllerFamily{
    Lifetime::keepAlive, "audioSettingsController"};

}  // namespace kinora
