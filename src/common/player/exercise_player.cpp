/*
 * Keeps a player's clock, shown countdown and video in step. Lead-ins and exercise countdowns both
 * go through clock_.run, so starting either one replaces whatever was running, and togglePause
 * acts on the current sequence.
 */
#include "common/player/exercise_player.h"

#include <utility>

namespace kinora {

void ExercisePlayer::startLeadIn(LeadIn kind, std::function<void()> onEnd) {
    if (kind == LeadIn::resetCountdown) {
        stage_.resetCountdown(kLeadInSeconds);
    }
    clock_.run(kLeadInSeconds, [](int) {}, [this, onEnd = std::move(onEnd)] {
        // The reset comes before onEnd, which may start the next sequence.
        stage_.resetCountdown(kLeadInSeconds);
        onEnd();
    });
}

void ExercisePlayer::startCountdown(int ticks, std::function<void(int)> onTick,
                                    std::function<void()> onEnd) {
    clock_.run(ticks, std::move(onTick), std::move(onEnd));
}

ExercisePlayer::Toggle ExercisePlayer::togglePause(int countdownSeconds,
                                                   const std::optional<std::string>& videoUrl) {
    // The clock alone decides the direction; the countdown and video follow it.
    if (clock_.isPaused()) {
        clock_.resume();
        stage_.startCountdown(countdownSeconds);
        if (videoUrl) {
            stage_.playVideo(*videoUrl);
        }
        return Toggle::resumed;
    }
    clock_.pause();
    stage_.pauseCountdown(countdownSeconds);
    if (videoUrl) {
        stage_.pauseVideo(*videoUrl);
    }
    return Toggle::paused;
}

}  // namespace kinora
