/*
 * Runs one video player per URL and keeps a slider's position in whole seconds in step with it.
 * open() drops the old player, then prepare() fetches and initializes a new one as a task, whose
 * end sets Ready or Error. From then on seek() drives the player, and the player's listener
 * reports its position back. release() undoes all of this and runs before each opening and on
 * destruction.
 */
#include "platform/qt/assessment_input_video_slider_model.h"

#include <QVideoSink>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>

#include "common/video/video_player_service.h"
#include "features/assessments/presentation/inputs/video_slider_answer.h"
#include "platform/qt/qt_video_player.h"

namespace kinora::qt {

namespace {

// Rounds down to whole seconds: 12,900 ms gives 12.
qreal wholeSeconds(std::chrono::milliseconds time) {
    return std::floor(std::chrono::duration<double>(time).count());
}
}  // namespace

VideoSliderModel::VideoSliderModel(QObject* parent) : ViewModel(parent) {}

VideoSliderModel::~VideoSliderModel() { release(); }

void VideoSliderModel::setUrl(const QString& url) {
    if (url == url_) {
        return;
    }
    url_ = url;
    emit urlChanged();
    if (isComplete()) {
        open();
    }
}

QObject* VideoSliderModel::videoSink() const { return sink_; }

void VideoSliderModel::setVideoSink(QObject* sink) {
    auto* videoSink = qobject_cast<QVideoSink*>(sink);
    if (videoSink == sink_) {
        return;
    }
    // The player is detached from the old sink while sink_ still names it, then attached to the
    // new one. With no player yet, adopt() attaches the sink later.
    detachVideoSink(player_, sink_);
    sink_ = videoSink;
    attachVideoSink(player_, sink_);
    emit videoSinkChanged();
}

void VideoSliderModel::open() {
    // Comes first so that a preparation or player for the previous URL is gone before the state is
    // reset to length 1 and position 0.
    release();
    setLength(1);
    setPosition(0);
    if (url_.isEmpty()) {
        setStatus(Error);
        return;
    }
    setStatus(Loading);
    std::shared_ptr<VideoPlayerService> service;
    try {
        service = store().read(videoServiceProvider);
    } catch (...) {
        setStatus(Error);
        return;
    }
    preparing_ = kinora::start(
        prepare(std::move(service), url_.toStdString()),
        [this] {
            // Ready and paused: asking for the pause shows the first picture without playing.
            player_->pause();
            setLength(wholeSeconds(player_->value().duration));
            setPosition(0);
            setStatus(Ready);
        },
        [this](std::exception_ptr) { setStatus(Error); });
}

// The arguments are taken by value because the coroutine can outlive the locals of open() that
// they come from.
Task<void> VideoSliderModel::prepare(std::shared_ptr<VideoPlayerService> service, std::string url) {
    // The player is adopted before it is initialized, so release() can find and dispose of it even
    // when initialization is still running or has failed.
    adopt(co_await service->getControllerForVideo(std::move(url)));
    co_await player_->initialize();
}

void VideoSliderModel::adopt(std::shared_ptr<VideoPlayer> player) {
    player_ = std::move(player);
    listener_ = player_->addListener([this] { onPlayerChanged(); });
    attachVideoSink(player_, sink_);
}

void VideoSliderModel::onPlayerChanged() {
    const VideoPlayerValue& value = player_->value();
    setPosition(wholeSeconds(value.position));
    if (value.aspectRatio() != aspectRatio_) {
        aspectRatio_ = value.aspectRatio();
        emit aspectRatioChanged();
    }
}

void VideoSliderModel::seek(qreal seconds) {
    if (!std::isfinite(seconds)) {
        return;
    }
    const qreal whole = std::trunc(seconds);
    // The slider moves even when no player is ready; the video follows only in Ready. For 7.8 the
    // position becomes 7 and the player is sent to 7000 ms.
    setPosition(whole);
    if (player_ && status_ == Ready) {
        player_->seekTo(std::chrono::milliseconds{static_cast<std::int64_t>(whole) * 1000});
    }
}

QString VideoSliderModel::answer() const {
    return QString::fromStdString(videoSliderAnswer(position_, length_));
}

void VideoSliderModel::release() {
    // Cancelled before the check for a player, since a preparation may still be waiting for the
    // service and have none yet.
    preparing_.cancel();
    if (!player_) {
        return;
    }
    // player_ is emptied first and the listener removed before disposal, so that
    // onPlayerChanged(), which reads player_ unchecked, isn't called during the teardown.
    const std::shared_ptr<VideoPlayer> player = std::exchange(player_, nullptr);
    player->removeListener(listener_);
    detachVideoSink(player, sink_);
    player->dispose();
}

void VideoSliderModel::setStatus(Status status) {
    if (status != status_) {
        status_ = status;
        emit statusChanged();
    }
}

void VideoSliderModel::setLength(qreal length) {
    if (length != length_) {
        length_ = length;
        emit lengthChanged();
    }
}

// Player updates within the same second give an equal position and emit nothing.
void VideoSliderModel::setPosition(qreal position) {
    if (position != position_) {
        position_ = position;
        emit positionChanged();
    }
}

}  // namespace kinora::qt
