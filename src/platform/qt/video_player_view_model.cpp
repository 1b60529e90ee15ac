/*
 * Joins a video URL, the player that a state holder supplies for it and the view's video sink. A
 * URL change re-points the holder's observation; onHolder turns each result into a player or none,
 * and setPlayer moves the listener and the sink over to it. Status is derived in one place,
 * refreshStatus, from the holder's failure flag and the player's own value, so whatever changes
 * either must call it afterwards.
 */
#include "platform/qt/video_player_view_model.h"

#include <QVideoSink>

#include <utility>

#include "common/video/video_player_notifier.h"
#include "platform/qt/qt_video_player.h"

namespace kinora::qt {

VideoPlayerViewModel::VideoPlayerViewModel(QObject* parent) : ViewModel(parent) {}

VideoPlayerViewModel::~VideoPlayerViewModel() { detachPlayer(); }

void VideoPlayerViewModel::setUrl(const QString& url) {
    if (url == url_) {
        return;
    }
    url_ = url;
    emit urlChanged();
    if (isComplete()) {
        observeUrl();
    }
}

QObject* VideoPlayerViewModel::videoSink() const { return sink_; }

void VideoPlayerViewModel::setVideoSink(QObject* sink) {
    // An object that is not a QVideoSink casts to null and so counts as no sink.
    auto* videoSink = qobject_cast<QVideoSink*>(sink);
    if (videoSink == sink_) {
        return;
    }
    // Detaches while sink_ still names the old sink; the player itself stays and goes on to the
    // new one.
    detachVideoSink(player_, sink_);
    sink_ = videoSink;
    attachVideoSink(player_, sink_);
    emit videoSinkChanged();
}

qreal VideoPlayerViewModel::aspectRatio() const { return player_ ? player_->value().aspectRatio() : 1.0; }

bool VideoPlayerViewModel::playing() const { return player_ && player_->value().isPlaying; }

void VideoPlayerViewModel::start() { observeUrl(); }

void VideoPlayerViewModel::observeUrl() {
    if (url_.isEmpty()) {
        // No URL, no player: shown as a missing video.
        holder_.clear();
        // Without a holder this flag is what makes the status Error; the next result from a holder
        // sets it afresh.
        holderFailed_ = true;
        setPlayer(nullptr);
        refreshStatus();
        return;
    }
    holder_.observe(store(), videoPlayerNotifierProvider(url_.toStdString()),
                    [this](const Loadable<std::shared_ptr<VideoPlayer>>& value) { onHolder(value); });
}

void VideoPlayerViewModel::onHolder(const Loadable<std::shared_ptr<VideoPlayer>>& value) {
    switch (value.shown()) {
        case LoadableView::loading:
            holderFailed_ = false;
            setPlayer(nullptr);
            break;
        case LoadableView::error:
            holderFailed_ = true;
            setPlayer(nullptr);
            break;
        case LoadableView::data:
            holderFailed_ = false;
            setPlayer(value.value());
            break;
    }
    refreshStatus();
}

void VideoPlayerViewModel::setPlayer(std::shared_ptr<VideoPlayer> player) {
    if (player == player_) {
        return;
    }
    // Runs before the assignment because playerListener_ and the attached sink belong to the old
    // player.
    detachPlayer();
    player_ = std::move(player);
    if (player_) {
        playerListener_ = player_->addListener([this] {
            refreshStatus();
            emit playerValueChanged();
        });
        // The sink may have been set before any player arrived, so it is attached here as well as
        // in setVideoSink.
        attachVideoSink(player_, sink_);
    }
    emit playerValueChanged();
}

void VideoPlayerViewModel::detachPlayer() {
    if (!player_) {
        return;
    }
    player_->removeListener(playerListener_);
    detachVideoSink(player_, sink_);
    player_.reset();
}

void VideoPlayerViewModel::refreshStatus() {
    Status next = Loading;
    // Failure is tested first: a player that is initialized and then reports an error shows Error,
    // not Ready.
    if (holderFailed_ || (player_ && player_->value().hasError())) {
        next = Error;
    } else if (player_ && player_->value().isInitialized) {
        next = Ready;
    }
    if (next != status_) {
        status_ = next;
        emit statusChanged();
    }
}

}  // namespace kinora::qt
