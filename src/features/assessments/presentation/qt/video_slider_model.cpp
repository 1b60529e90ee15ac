/*
 * Runs the slider's video player: start() resets the shown values, then prepare() fetches, adopts
 * and initializes the player, and only after that does the state become Data. Once adopted, the
 * player reports position and aspect ratio through a listener, while seek() sends a position the
 * other way. stop() cancels the preparation first, then detaches and disposes the player.
 */
#include "features/assessments/presentation/qt/video_slider_model.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>

#include "common/video/video_player_service.h"
#include "features/assessments/presentation/inputs/video_slider_answer.h"

namespace kinora::qt {

namespace {

// Rounds down to full seconds: 12900 ms gives 12.
qreal wholeSeconds(std::chrono::milliseconds time) {
    return std::floor(std::chrono::duration<double>(time).count());
}
}  // namespace

void VideoSliderModel::start() {
    assign(length_, 1.0, &VideoSliderModel::lengthChanged);
    setPosition(0);
    if (url_.isEmpty()) {
        setLoadState(LoadState::Error);
        return;
    }
    setLoadState(LoadState::Loading);
    std::shared_ptr<VideoPlayerService> service;
    try {
        service = store().read(videoServiceProvider);
    } catch (...) {
        setLoadState(LoadState::Error);
        return;
    }
    preparing_ = kinora::start(
        prepare(std::move(service), url_.toStdString()),
        [this] {
            // Ready and paused: asking for the pause shows the first picture without playing.
            player_->pause();
            assign(length_, wholeSeconds(player_->value().duration), &VideoSliderModel::lengthChanged);
            setPosition(0);
            setLoadState(LoadState::Data);
        },
        [this](std::exception_ptr) { setLoadState(LoadState::Error); });
}

Task<void> VideoSliderModel::prepare(std::shared_ptr<VideoPlayerService> service, std::string url) {
    // Adopted before initialize(), so stop() can already release a player that is still opening.
    adopt(co_await service->getControllerForVideo(std::move(url)));
    co_await player_->initialize();
}

void VideoSliderModel::adopt(std::shared_ptr<VideoPlayer> player) {
    player_ = std::move(player);
    listener_ = player_->addListener([this] { onPlayerChanged(); });
    frames_.show(player_);
}

void VideoSliderModel::onPlayerChanged() {
    const VideoPlayerValue& value = player_->value();
    setPosition(wholeSeconds(value.position));
    assign(aspectRatio_, value.aspectRatio(), &VideoSliderModel::aspectRatioChanged);
}

void VideoSliderModel::seek(qreal seconds) {
    // NaN and infinity cannot be converted to the integer needed below.
    if (!std::isfinite(seconds)) {
        return;
    }
    // For example, 7.8 becomes 7 and seeks to 7000 ms; before the state is Data only the shown
    // position moves.
    const qreal whole = std::trunc(seconds);
    setPosition(whole);
    if (player_ && loadState() == LoadState::Data) {
        player_->seekTo(std::chrono::milliseconds{static_cast<std::int64_t>(whole) * 1000});
    }
}

QString VideoSliderModel::answer() const { return QString::fromStdString(videoSliderAnswer(position_, length_)); }

void VideoSliderModel::stop() {
    preparing_.cancel();
    if (!player_) {
        return;
    }
    // Emptying player_ first makes a second stop(), such as the destructor's, return early.
    const std::shared_ptr<VideoPlayer> player = std::exchange(player_, nullptr);
    player->removeListener(listener_);
    frames_.show(nullptr);
    player->dispose();
}

}  // namespace kinora::qt
