#pragma once

#include "core/record/record.h"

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

}  // namespace kinora
