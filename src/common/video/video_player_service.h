#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "core/async/task.h"
#include "core/store/providers.h"
#include "ports/file_cache.h"
#include "ports/video_player.h"

namespace kinora {

/// Gives the player for a video URL.
class VideoPlayerService {
public:
    virtual ~VideoPlayerService() = default;

    /// A player for `url`, not yet initialised.
    virtual Task<std::shared_ptr<VideoPlayer>> getControllerForVideo(std::string url) = 0;

    /// Forgets the local copy of `url`, one that its player could not open, so that the next
    /// player fetches it again. True when there was a copy to forget.
    virtual bool discardCopy(const std::string& url) = 0;
};

/// Plays videos from the shared file cache.
///
/// A video that the cache holds plays from its local file. Any other is downloaded into the cache
/// first and then played from there; while it downloads the caller waits (its holder is loading).
/// The download goes on when the caller stops waiting, so a later showing finds it done or joins
/// it. Videos are short clips, and opening a local file never waits on the network.
///
/// A player is never given a network URL: Qt's FFmpeg backend reads one on the UI thread, so a
/// slow server would freeze every screen. A video the cache cannot deliver or keep (the network
/// fails, the file is not a whole video or is too large) is "Failed to load video", and the next
/// showing tries again.
class CachedVideoPlayerService final : public VideoPlayerService {
public:
    static constexpr const char* kLoadFailure = "Failed to load video";  // not shown

    CachedVideoPlayerService(std::shared_ptr<FileCache> cache,
                             std::shared_ptr<VideoPlayerFactory> players,
                             VideoPlayerOptions options);

    /// Fails with VideoPlayerError("Failed to load video") when the lookup, the download or
    /// making the player fails.
    Task<std::shared_ptr<VideoPlayer>> getControllerForVideo(std::string url) override;
    bool discardCopy(const std::string& url) override;

    const VideoPlayerOptions& options() const { return options_; }

    std::shared_ptr<FileCache> cache_;
    std::shared_ptr<VideoPlayerFactory> players_;
    VideoPlayerOptions options_;
};

/// The video service. It has no usable default: the start-up installs a CachedVideoPlayerService
/// with `videoServiceProvider.overrideWithValue(...)`; without it, asking fails as not implemented.
inline const Provider<std::shared_ptr<VideoPlayerService>> videoServiceProvider{
    [](Ref&) -> std::shared_ptr<VideoPlayerService> {
        throw std::logic_error("not implemented: the video service is installed at start-up");
    },
    Lifetime::keepAlive, "videoService"};

}  // namespace kinora
