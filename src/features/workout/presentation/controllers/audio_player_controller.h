#pragma once

#include <memory>
#include <string>

#include "common/player/clip_slot.h"
#include "core/store/providers.h"
#include "common/player/audio_settings.h"
#include "ports/audio_player.h"

namespace kinora {

/// The workout player's six audio players and its cues. Each operation reads the user's
/// AudioSettings once, when called, and starts its sound without waiting for it; a sound that
/// cannot be loaded stays silent.
///
/// Its value is the completion of the set-up (audio session, then the four sounds of the module
/// loaded one after the other); nothing needs to observe it. A session holds it for its whole
/// life: every session gets fresh players, and when the session ends they are stopped and freed.
class AudioPlayerController : public AsyncNotifier<bool> {
public:
    Task<bool> build() override;

    /// Stops the six players: welcome, name, tips, half-way, countdown, completion.
    void stopAll();
    void playInitialSound();
    /// Speaks an exercise's name from `url` with a fresh player (nothing for ""). An exercise
    /// starts with it, so the tips of the one before are forgotten.
    void playExerciseName(const std::string& url);
    /// Speaks an exercise's form tips from `url` with a fresh player (nothing for "").
    void playExcerciseFormTips(const std::string& url);
    void playHalfWaySound();
    void playCountdownSound();
    void playWorkoutCompleteSound();
    /// Resumes the tips where they were paused; no other sound stops.
    void playFormTips();
    /// Holds the tips; no other sound stops.
    void pauseFormTips();
    /// Drops the tips clip of the exercise before: until the next tips start, a resume plays
    /// nothing.
    void forgetFormTips();

private:
    AudioSettings settings();
    void playCue(std::shared_ptr<AudioPlayer>& player, bool rewind);
    void releaseAll();

    std::shared_ptr<AudioPlayer> playerInitial_;
    ClipSlot playerExerciseName_;
    ClipSlot playerTips_;
    std::shared_ptr<AudioPlayer> playerHalfWaySound_;
    std::shared_ptr<AudioPlayer> playerCountdownSound_;
    std::shared_ptr<AudioPlayer> playerWorkoutCompleteSound_;
};

inline const AsyncNotifierProvider<AudioPlayerController> audioPlayerControllerProvider{
    Lifetime::autoDispose, "audioPlayerController"};

}  // namespace kinora
