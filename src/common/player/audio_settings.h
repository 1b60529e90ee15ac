#pragma once

#include "core/record.h"
#include "core/store/providers.h"

namespace kinora {

/// Which kinds of audio cue the user wants to hear.
struct AudioSettings {
    /// The spoken exercise name.
    bool audioName = true;
    /// The welcome, half-way, countdown and completion sounds.
    bool timingCues = true;
    /// The spoken form tips.
    bool formTips = true;

    KINORA_RECORD(AudioSettings,
                  (audioName, "audioName"),
                  (timingCues, "timingCues"),
                  (formTips, "formTips"))
};

/// The workout player's audio choices, all on at first, kept in memory while the module runs.
/// Each operation toggles its field.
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

inline const NotifierProvider<AudioSettingsController> audioSettingsControllerProvider{
    Lifetime::keepAlive, "audioSettingsController"};

}  // namespace kinora
