#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "core/async/task.h"
#include "core/store/providers.h"
#include "ports/video_player.h"

namespace kinora {

/// `play`, `pause` or `reset` on a video holder whose player is not ready (still loading, or
/// failed). Nothing was changed.
class VideoNotReadyError : public std::logic_error {
public:
    explicit VideoNotReadyError(const std::string& url)
        : std::logic_error("video player not ready for " + url) {}  // not shown
};

/// The player of one video URL: created and initialised on first use, then looping, muted and
/// playing; released when the holder is discarded (when its last view goes).
///
/// Value: loading while the player is made and initialised, data with the player, or the error of
/// making it (VideoPlayerError "Failed to load video") or of initialising it (its own error). A
/// player that fails to open its local copy is replaced once by one for a fresh download.
class VideoPlayerNotifier : public AsyncNotifier<std::shared_ptr<VideoPlayer>> {
public:
    explicit VideoPlayerNotifier(std::string url) : url_(std::move(url)) {}

    Task<std::shared_ptr<VideoPlayer>> build() override;

    /// Each raises VideoNotReadyError, changing nothing, unless the value is data.
    void play();
    void pause();
    /// Back to the start, then play.
    void reset();

    const std::string& url() const { return url_; }

private:
    VideoPlayer& readyPlayer() const;

    std::string url_;
};

/// One player per video URL, discarded with its last observer.
inline const AsyncNotifierProviderFamily<VideoPlayerNotifier, std::string>
    videoPlayerNotifierProvider{Lifetime::autoDispose, "videoPlayerNotifier"};

}  // namespace kinora
