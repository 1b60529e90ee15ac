/*
 * Wraps each player of the inner factory in a decorator that logs a request and then forwards it.
 * The wrappers share ownership of the log, so its sink and start time stay available while a
 * player lives. State queries and listener registration pass through without a line.
 */
#include "ports/audio_request_log.h"

#include <cstdio>
#include <utility>

namespace kinora {

namespace {

class LoggedAudioPlayer final : public AudioPlayer {
public:
    LoggedAudioPlayer(std::shared_ptr<AudioPlayer> inner, std::shared_ptr<const AudioRequestLog> log, int number)
        : inner_(std::move(inner)), log_(std::move(log)), number_(number) {}

    FromCallback<std::optional<std::chrono::milliseconds>> load(std::string uri) override {
        // Stored before the write so that the load line already names the new source, and copied
        // because `uri` is moved into the inner player below. Later requests repeat it; before the
        // first load it is empty and left out.
        source_ = uri;
        write("load");
        return inner_->load(std::move(uri));
    }
    void play() override {
        write("play");
        inner_->play();
    }
    void pause() override {
        write("pause");
        inner_->pause();
    }
    void stop() override {
        write("stop");
        inner_->stop();
    }
    void seek(std::chrono::milliseconds position) override {
        write("seek " + std::to_string(position.count()) + "ms");
        inner_->seek(position);
    }
    bool isPlaying() const override { return inner_->isPlaying(); }
    void release() override {
        write("release");
        inner_->release();
    }
    void setListener(AudioClipListener listener) override { inner_->setListener(std::move(listener)); }

private:
    void write(const std::string& request) const { log_->write(number_, request, source_); }

    std::shared_ptr<AudioPlayer> inner_;
    std::shared_ptr<const AudioRequestLog> log_;
    int number_;
    std::string source_;
};

}  // namespace

AudioRequestLog::AudioRequestLog(std::shared_ptr<AudioPlayerFactory> inner, EventLoop& loop,
                                 std::shared_ptr<const AudioRequestSink> sink)
    : inner_(std::move(inner)), loop_(loop), origin_(loop.now()), sink_(std::move(sink)) {}

std::shared_ptr<AudioPlayer> AudioRequestLog::create() {
    // Numbers start at 1 and are used up even while the sink is empty.
    const int number = ++created_;
    write(number, "create", "");
    return std::make_shared<LoggedAudioPlayer>(inner_->create(), shared_from_this(), number);
}

void AudioRequestLog::write(int player, const std::string& request, const std::string& source) const {
    // Covers both a null pointer and an empty function, since calling the latter would throw
    // std::bad_function_call.
    if (!sink_ || !*sink_) {
        return;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(loop_.now() - origin_).count();
    char clock[32];
    // 12345 ms splits into 12 and 345, giving "12.345"; the zero padding turns 5 ms into "0.005",
    // not "0.5".
    std::snprintf(clock, sizeof clock, "%lld.%03lld", static_cast<long long>(ms / 1000),
                  static_cast<long long>(ms % 1000));
    std::string line = "audio " + std::string(clock) + " #" + std::to_string(player) + " " + request;
    if (!source.empty()) {
        line += " " + source;
    }
    (*sink_)(line);
}

}  // namespace kinora
