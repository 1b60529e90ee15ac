#include "common/video/video_player_notifier.h"

#include "common/video/video_player_service.h"

namespace kinora {

Task<std::shared_ptr<VideoPlayer>> VideoPlayerNotifier::build() {
    const std::shared_ptr<VideoPlayerService> service = ref().read(videoServiceProvider);
    // A local copy that does not open is dropped and fetched once more; a second failure stands
    // (and its copy goes too, so no later showing is handed it).
    for (int attempt = 1;; ++attempt) {
        std::shared_ptr<VideoPlayer> player = co_await service->getControllerForVideo(url_);
        // Registered before waiting for the player, so a holder discarded while the player is
        // still opening releases it too.
        ref().onDispose([player] { player->dispose(); });
        std::exception_ptr failure;
        try {
            co_await player->initialize();
        } catch (const VideoPlayerError&) {
            failure = std::current_exception();
        }
        if (!failure) {
            // Issued together, without waiting for each to take effect.
            player->setLooping(true);
            player->setVolume(0.0);
            player->play();
            co_return player;
        }
        player->dispose();
        if (!service->discardCopy(url_) || attempt == 2) {
            std::rethrow_exception(failure);
        }
    }
}

VideoPlayer& VideoPlayerNotifier::readyPlayer() const {
    const auto& current = state();
    if (!current.hasData()) {
        throw VideoNotReadyError(url_);
    }
    return *current.value();
}

void VideoPlayerNotifier::play() { readyPlayer().play(); }

void VideoPlayerNotifier::pause() { readyPlayer().pause(); }

void VideoPlayerNotifier::reset() {
    VideoPlayer& player = readyPlayer();
    player.seekTo(std::chrono::milliseconds{0});
    player.play();
}

}  // namespace kinora
