#include "common/video/qt/video_view_model.h"

#include <utility>

#include "platform/qt/media_adapters.h"

namespace kinora::qt {

QObject* VideoSinkBinding::sink() const { return sink_; }

bool VideoSinkBinding::setSink(QObject* sink) {
    // By class name: Qt Multimedia is loaded only with the first player (media_adapters.h).
    QObject* videoSink = sink != nullptr && sink->inherits("QVideoSink") ? sink : nullptr;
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
