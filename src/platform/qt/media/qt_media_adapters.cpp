#include "platform/qt/media/qt_media_adapters.h"

#include <QVideoSink>

#include <utility>

#include "platform/qt/media/qt_audio_player.h"
#include "platform/qt/media/qt_video_player.h"

namespace kinora::qt {

namespace {

class QtMediaAdapters final : public MediaAdapters {
public:
    std::shared_ptr<AudioPlayerFactory> audioPlayers(std::shared_ptr<FileCache> cache) override {
        return std::make_shared<QtAudioPlayers>(std::move(cache));
    }
    std::shared_ptr<VideoPlayerFactory> videoPlayers() override { return std::make_shared<QtVideoPlayerFactory>(); }
    // Players made elsewhere (fakes in tests) and sinks of other kinds are left alone.
    void attachVideoSink(const std::shared_ptr<VideoPlayer>& player, QObject* sink) override {
        if (auto* qtPlayer = dynamic_cast<QtVideoPlayer*>(player.get()); qtPlayer != nullptr) {
            if (auto* videoSink = qobject_cast<QVideoSink*>(sink)) {
                qtPlayer->attachSink(videoSink);
            }
        }
    }
    void detachVideoSink(const std::shared_ptr<VideoPlayer>& player, QObject* sink) override {
        if (auto* qtPlayer = dynamic_cast<QtVideoPlayer*>(player.get()); qtPlayer != nullptr) {
            if (auto* videoSink = qobject_cast<QVideoSink*>(sink)) {
                qtPlayer->detachSink(videoSink);
            }
        }
    }
};

}  // namespace

MediaAdapters& linkedMediaAdapters() {
    static QtMediaAdapters adapters;
    return adapters;
}

}  // namespace kinora::qt
