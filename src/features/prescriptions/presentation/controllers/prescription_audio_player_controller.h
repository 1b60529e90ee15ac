#pragma once

#include <optional>
#include <string>

#include "common/player/cue_player_controller.h"
#include "core/async/event_loop.h"
#include "core/store/providers.h"

namespace kinora {

/// The prescription player's four audio players. Unlike the workout player it has no welcome or
/// completion sound, and the form tips follow the spoken name: they start when the name clip has
/// played its length (at once without a name), unless a cue or a move comes first.
///
/// The player holds it while its screen is shown; when the screen goes, every sound stops and the
/// players are freed.
class PrescriptionAudioPlayerController : public CuePlayerController {
public:
    Task<bool> build() override;

    /// Stops the name, the tips, the half-way and the countdown sounds, and drops pending tips.
    void stopAll() override;
    /// Speaks the name from `nameUrl`, then the tips from `cueUrl` after the name's length (once
    /// the player knows it, or when the name ends). An exercise starts with it, so the tips of the
    /// one before are forgotten.
    void playExerciseName(const std::string& nameUrl, const std::string& cueUrl);
    void playHalfWaySound();
    void playCountdownSound();
    /// Pauses the tips when they play, otherwise plays them (pausing and resuming both call it).
    void playPauseFormTips();

protected:
    AudioSettings settings() override;

private:
    void scheduleTips(std::string cueUrl, Duration delay);
    void cancelTips();

    std::optional<EventLoop::TimerId> formTipsTimer_;
};

inline const AsyncNotifierProvider<PrescriptionAudioPlayerController> prescriptionAudioPlayerControllerProvider{
    Lifetime::autoDispose, "prescriptionAudioPlayerController"};

}  // namespace kinora
