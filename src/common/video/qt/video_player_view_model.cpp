/*
 * Follows the holder of one URL's player and folds holder and player state into a single load
 * state. Holder updates pass through `setPlayer`, which moves the listener and the frames to the
 * new player; that listener then reports later changes of the player itself.
 */
#include "common/video/qt/video_player_view_model.h"

#include <utility>

#include "common/video/video_player_notifier.h"

namespace kinora::qt {

// The listener captures `this` and the player is shared, so the listener must not outlive this
// object.
VideoPlayerViewModel::~VideoPlayerViewModel() {
    if (frames_.player()) {
        frames_.player()->removeListener(playerListener_);
    }
}

qreal VideoPlayerViewModel::aspectRatio() const {
    return frames_.player() ? frames_.player()->value().aspectRatio() : 1.0;
}

bool VideoPlayerViewModel::playing() const { return frames_.player() && frames_.player()->value().isPlaying; }

void VideoPlayerViewModel::start() {
    if (url_.isEmpty()) {
        // No URL, no player: shown as a missing video.
        holderFailed_ = true;
        setPlayer(nullptr);
        refreshState();
        return;
    }
    observe(videoPlayerNotifierProvider(url_.toStdString()),
            [this](const Loadable<std::shared_ptr<VideoPlayer>>& value) { onHolder(value); });
}

void VideoPlayerViewModel::onHolder(const Loadable<std::shared_ptr<VideoPlayer>>& value) {
    holderFailed_ = value.shown() == LoadableView::error;
    setPlayer(value.shown() == LoadableView::data ? value.value() : nullptr);
    refreshState();
}

void VideoPlayerViewModel::setPlayer(std::shared_ptr<VideoPlayer> player) {
    if (player == frames_.player()) {
        return;
    }
    if (frames_.player()) {
        // Must come before `show`, after which `player()` no longer returns the one holding this
        // listener.
        frames_.player()->removeListener(playerListener_);
    }
    frames_.show(std::move(player));
    if (frames_.player()) {
        playerListener_ = frames_.player()->addListener([this] {
            refreshState();
            emit playerValueChanged();
        });
    }
    emit playerValueChanged();
}

void VideoPlayerViewModel::refreshState() {
    const auto& player = frames_.player();
    // A failed holder leaves no player to ask, hence the flag. Errors are tested first, so they
    // win over an initialised player.
    if (holderFailed_ || (player && player->value().hasError())) {
        setLoadState(LoadState::Error);
    } else if (player && player->value().isInitialized) {
        setLoadState(LoadState::Data);
    } else {
        setLoadState(LoadState::Loading);
    }
}

}  // namespace kinora::qt
