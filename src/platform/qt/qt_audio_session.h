#pragma once

#include "ports/audio_player.h"

namespace kinora::qt {

/// Qt 6.4 offers no audio session settings (category, mode, focus, ducking) on the desktop: the
/// session is ready as it is.
class QtAudioSession final : public AudioSession {
public:
    FromCallback<void> configureForSpeech() override {
        return FromCallback<void>([](Completion<void> done) {
            done.resolve();
            return FromCallback<void>::Canceller{};
        });
    }
};

}  // namespace kinora::qt
