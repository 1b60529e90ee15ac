/*
 * Finds a local copy of a video, downloading it when needed, and makes a player for it. A storage
 * failure of the cache falls back to playing from the URL; other failures reach the caller as one
 * `VideoPlayerError`.
 */
#include "common/video/video_player_service.h"

#include <optional>
#include <utility>

namespace kinora {

CachedVideoPlayerService::CachedVideoPlayerService(std::shared_ptr<FileCache> cache,
                                                   std::shared_ptr<VideoPlayerFactory> players,
                                                   VideoPlayerOptions options)
    : cache_(std::move(cache)), players_(std::move(players)), options_(options) {}

Task<std::shared_ptr<VideoPlayer>> CachedVideoPlayerService::getControllerForVideo(std::string url) {
    std::optional<std::string> local;
    bool stream = false;
    try {
        local = cache_->cachedFile(url);
        if (!local) {
            cache_->prefetch(url);  // finishes even if this caller stops waiting
            local = co_await cache_->getFile(url);
        }
    } catch (const FileCacheError& error) {
        // `local` is still empty after an exception, so this flag alone separates streaming from
        // failure.
        stream = error.kind() == FileCacheError::Kind::storage;
    } catch (...) {
    }
    if (!local && !stream) {
        throw VideoPlayerError(kLoadFailure);
    }
    std::shared_ptr<VideoPlayer> player;
    try {
        // Without a local file, `stream` must be true here, so the URL is played directly.
        player = local ? players_->filePlayer(*local, options_) : players_->networkPlayer(url, options_);
    } catch (...) {
        throw VideoPlayerError(kLoadFailure);
    }
    co_return player;
}

}  // namespace kinora
