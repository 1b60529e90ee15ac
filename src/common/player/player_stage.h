#pragma once

#include <string>

#include "core/store/store.h"

namespace kinora {

/// What a player shows besides its state: the countdown of a length in seconds and the video of
/// a URL (the holders that the views show). Only holders that exist are acted on: a countdown or
/// a video that no view shows has nothing to hold or restart, and a video that is not ready yet
/// is left alone.
class PlayerStage {
public:
    explicit PlayerStage(Store& store) : store_(store) {}

    /// Back to the full length and counting.
    void resetCountdown(int seconds);
    /// Resumes a paused countdown (otherwise counts from the full length).
    void startCountdown(int seconds);
    void pauseCountdown(int seconds);

    void playVideo(const std::string& url);
    void pauseVideo(const std::string& url);
    /// Back to the start, playing.
    void resetVideo(const std::string& url);

private:
    Store& store_;
};

}  // namespace kinora
