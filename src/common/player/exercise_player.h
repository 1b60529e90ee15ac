#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/player/player_clock.h"
#include "common/player/player_stage.h"
#include "core/store/store.h"

namespace kinora {

/// The mechanics that the workout and the prescription players share: one clock with at most one
/// running sequence, the five-second lead-in, the exercise countdown, and pausing the clock, the
/// shown countdown and the video together. What each player does at which tick stays with the
/// player.
class ExercisePlayer {
public:
    /// Length of every lead-in, and the key of the countdown shown during it.
    static constexpr int kLeadInSeconds = 5;

    /// How a lead-in treats the shown lead-in countdown before it starts.
    enum class LeadIn {
        /// The view that shows it has just appeared with a fresh countdown.
        keepCountdown,
        /// Restart the shown countdown together with the delay.
        resetCountdown,
    };
    enum class Toggle { paused, resumed };

    explicit ExercisePlayer(Store& store) : clock_(store.loop()), stage_(store) {}

    /// Cancels what runs and waits kLeadInSeconds (its ticks do nothing); at the end the shown
    /// lead-in countdown is reset and `onEnd` runs.
    void startLeadIn(LeadIn kind, std::function<void()> onEnd);
    /// Cancels what runs and counts `ticks` ticks: onTick(ticks − 1) … onTick(0), then onEnd.
    void startCountdown(int ticks, std::function<void(int)> onTick, std::function<void()> onEnd);
    /// Resumes when the running sequence is paused, otherwise pauses: the clock, the shown
    /// countdown of `countdownSeconds` and, when given, the video of `videoUrl`, all together.
    Toggle togglePause(int countdownSeconds, const std::optional<std::string>& videoUrl);
    /// Ends the running sequence for good.
    void stop() { clock_.cancel(); }

    PlayerStage& stage() { return stage_; }
    /// A sequence is counting or paused (for diagnostics).
    bool isActive() const { return clock_.isActive(); }

private:
    PlayerClock clock_;
    PlayerStage stage_;
};

/// The length in whole seconds of an exercise's countdown; a negative length counts as none.
inline int exerciseSeconds(std::int64_t duration) {
    return static_cast<int>(std::clamp<std::int64_t>(duration, 0, 24 * 60 * 60));
}

}  // namespace kinora
