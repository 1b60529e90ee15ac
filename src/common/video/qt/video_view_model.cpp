#include "common/video/qt/video_view_model.h"

#include <QVideoSink>

#include <utility>

#include "platform/qt/qt_video_player.h"

namespace kinora::qt {

QObject* VideoSinkBinding::sink() const { return sink_; }

bool VideoSinkBinding::setSink(QObject* sink) {
    auto* videoSink = qobject_cast<QVideoSink*>(sink);
    if (videoSink == sink_) {
        return false;
    }
    detachVideoSink(player_, sink_);
    sink_ = videoSink;
    attachVideoSink(player_, sink_);
    return true;
}

void VideoSinkBinding::show(std::shared_ptr<VideoPlayer> player) {
    if (player == player_) {
        return;
    }
    detachVideoSink(player_, sink_);
    player_ = std::move(player);
    attachVideoSink(player_, sink_);
}

}  // namespace kinora::qt
