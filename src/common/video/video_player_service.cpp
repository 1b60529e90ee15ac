/*
 * Turns a video URL into a player for a local file, waiting for the download if needed, and folds
 * cache and factory exceptions into one VideoPlayerError.
 */
#include "common/video/video_player_service.h"

#include <optional>
#include <utility>

namespace kinora {

CachedVideoPlayerService::CachedVideoPlayerService(std::shared_ptr<FileCache> cache,
                                                   std::shared_ptr<VideoPlayerFactory> players,
                                                   VideoPlayerOptions options)
    : cache_(std::move(cache)), players_(std::move(players)), options_(options) {}

// `url` is taken by value so that the coroutine's frame owns it across the wait.
Task<std::shared_ptr<VideoPlayer>> CachedVideoPlayerService::getControllerForVideo(std::string url) {
    std::optional<std::string> local;
    try {
        local = cache_->cachedFile(url, MediaKind::video);
        if (!local) {
            cache_->prefetch(url, MediaKind::video);  // finishes even if this caller stops waiting
            local = co_await cache_->getFile(url, MediaKind::video);
        }
    } catch (...) {
    }
    // Empty when the cache threw, as the handler above swallows that, or when it gave no file.
    if (!local) {
        throw VideoPlayerError(kLoadFailure);
    }
    std::shared_ptr<VideoPlayer> player;
    try {
        player = players_->filePlayer(*local, options_);
    } catch (...) {
        throw VideoPlayerError(kLoadFailure);
    }
    co_return player;
}

bool CachedVideoPlayerService::discardCopy(const std::string& url) {
    try {
        return cache_->discard(url);
    } catch (...) {
        // Counts as no copy, so VideoPlayerNotifier rethrows the player's own failure instead of
        // trying again.
        return false;
    }
}

}  // namespace kinora
