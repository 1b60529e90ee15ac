/*
 * Hands out the Qt Multimedia audio and video players behind the MediaAdapters interface, and
 * joins a video player to a sink that arrives as a plain QObject. One instance, made on first use,
 * serves the callers; making it fixes the allocator's trim threshold before it has handed out a
 * player.
 */
#include "platform/qt/media/qt_media_adapters.h"

#include <QVideoSink>

#include <utility>

#include "platform/qt/media/freed_memory.h"
#include "platform/qt/media/qt_audio_player.h"
#include "platform/qt/media/qt_video_player.h"

namespace kinora::qt {

namespace {

class QtMediaAdapters final : public MediaAdapters {
public:
    QtMediaAdapters() { fixAllocatorTrimThreshold(); }

    std::shared_ptr<AudioPlayerFactory> audioPlayers(std::shared_ptr<FileCache> cache) override {
        return std::make_shared<QtAudioPlayers>(std::move(cache));
    }
    std::shared_ptr<VideoPlayerFactory> videoPlayers() override { return std::make_shared<QtVideoPlayerFactory>(); }
    void attachVideoSink(const std::shared_ptr<VideoPlayer>& player, QObject* sink) override {
        withQtPlayerAndSink(player, sink, [](QtVideoPlayer& qtPlayer, QVideoSink* videoSink) { qtPlayer.attachSink(videoSink); });
    }
    void detachVideoSink(const std::shared_ptr<VideoPlayer>& player, QObject* sink) override {
        withQtPlayerAndSink(player, sink, [](QtVideoPlayer& qtPlayer, QVideoSink* videoSink) { qtPlayer.detachSink(videoSink); });
    }

private:
    // Players made elsewhere (fakes in tests) and sinks of other kinds are left alone.
    template <class Step>
    static void withQtPlayerAndSink(const std::shared_ptr<VideoPlayer>& player, QObject* sink, Step step) {
        // Both casts give null for a null argument as well as for another type, and `step` then
        // does not run.
        auto* qtPlayer = dynamic_cast<QtVideoPlayer*>(player.get());
        auto* videoSink = qobject_cast<QVideoSink*>(sink);
        if (qtPlayer != nullptr && videoSink != nullptr) {
            step(*qtPlayer, videoSink);
        }
    }
};

}  // namespace

MediaAdapters& linkedMediaAdapters() {
    // Constructed by the first call only; later calls return the same object.
    static QtMediaAdapters adapters;
    return adapters;
}

}  // namespace kinora::qt
