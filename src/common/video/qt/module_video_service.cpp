/*
 * Joins the given file cache and the lazy media players into one caching service, whose options go
 * to each player made.
 */
#include "common/video/qt/module_video_service.h"

#include <utility>

#include "platform/qt/media_adapters.h"

namespace kinora::qt {

std::shared_ptr<VideoPlayerService> makeCachedVideoPlayerService(std::shared_ptr<FileCache> cache) {
    return std::make_shared<CachedVideoPlayerService>(
        std::move(cache), lazyVideoPlayers(),
        VideoPlayerOptions{.mixWithOthers = true, .allowBackgroundPlayback = false});
}

}  // namespace kinora::qt
