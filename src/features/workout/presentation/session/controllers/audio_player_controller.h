#pragma once

#include <string>

#include "common/player/cue_player_controller.h"
#include "core/store/providers.h"

namespace kinora {

/// The workout player's six audio players and its cues: the welcome sound, the spoken name and
/// form tips, the half-way, countdown and completion sounds.
///
/// A session holds it for its whole life: every session gets fresh players, and when the session
/// ends they are stopped and freed.
class AudioPlayerController : public CuePlayerController {
public:
    Task<bool> build() override;

    void playInitialSound();
    /// Speaks an exercise's name from `url` with a fresh player (nothing for ""). An exercise
    /// starts with it, so the tips of the one before are forgotten.
    void playExerciseName(const std::string& url);
    void playHalfWaySound();
    void playCountdownSound();
    void playWorkoutCompleteSound();
    /// Resumes the tips where they were paused; no other sound stops.
    void playFormTips();
    /// Holds the tips; no other sound stops.
    void pauseFormTips();

protected:
    AudioSettings settings() override;
};

inline const AsyncNotifierProvider<AudioPlayerController> audioPlayerControllerProvider{
    Lifetime::autoDispose, "audioPlayerController"};

}  // namespace kinora
