#pragma once

#include <memory>

#include "common/video/video_player_service.h"
#include "ports/file_cache.h"

namespace kinora::qt {

/// The module's video service: the players of the media plug-in, the given file cache, mixing
/// with other audio and no background playback.
std::shared_ptr<VideoPlayerService> makeCachedVideoPlayerService(std::shared_ptr<FileCache> cache);

}  // namespace kinora::qt
