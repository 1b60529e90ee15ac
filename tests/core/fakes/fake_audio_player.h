#pragma once

// Audio players in virtual time that write every call, with the loop's time, to one shared log.

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/async/event_loop.h"
#include "ports/audio_player.h"

namespace kinora::fakes {

struct AudioCall {
    /// Milliseconds of virtual time since the log was made.
    long long at = 0;
    int player = 0;
    std::string action;  // create, load, loaded, load failed, play, pause, stop, seek, release
    /// The player's source when the call was made ("" before the first load).
    std::string source;
};

class FakeAudioPlayer;

/// Makes FakeAudioPlayers. Loading takes `loadDelay` (per URI in `loadDelays`), then reports the
/// length from `lengths` (none when absent), or fails for the URIs in `failing`. A length learnt
/// later, and the end of a clip, are told when a test says so (`tellLength`, `tellEnded`).
class FakeAudioPlayers final : public AudioPlayerFactory {
public:
    explicit FakeAudioPlayers(EventLoop& loop) : loop_(loop), origin_(loop.now()) {}

    std::shared_ptr<AudioPlayer> create() override;

    /// "12.000 play <source>" for each play request, in order; `filter` keeps sources containing it.
    std::vector<std::string> plays(const std::string& filter = "") const {
        std::vector<std::string> result;
        for (const AudioCall& call : calls) {
            if (call.action == "play" && call.source.find(filter) != std::string::npos) {
                result.push_back(seconds(call.at) + " " + call.source);
            }
        }
        return result;
    }
    /// Players made and not released.
    int live() const { return created - released; }

    /// The live players of `uri` tell their listeners the clip's length, as media learnt late.
    void tellLength(const std::string& uri, std::chrono::milliseconds length);
    /// The live players of `uri` tell their listeners that the clip played to its end.
    void tellEnded(const std::string& uri);

    static std::string seconds(long long ms) {
        char text[32];
        std::snprintf(text, sizeof text, "%lld.%03lld", ms / 1000, ms % 1000);
        return text;
    }

    void record(int player, std::string action, std::string source) {
        calls.push_back({std::chrono::duration_cast<std::chrono::milliseconds>(loop_.now() - origin_).count(),
                         player, std::move(action), std::move(source)});
    }

    EventLoop& loop() { return loop_; }

    std::vector<AudioCall> calls;
    Duration loadDelay = std::chrono::milliseconds(100);
    std::map<std::string, Duration> loadDelays;
    std::map<std::string, std::chrono::milliseconds> lengths;
    std::set<std::string> failing;
    /// When set, a network clip it refuses fails to load at once, as one the player's cache cannot
    /// fetch with the network gone.
    std::function<bool(const std::string&)> reachable;
    int created = 0;
    int released = 0;

private:
    template <typename Tell>
    void tellPlayersOf(const std::string& uri, Tell tell);

    EventLoop& loop_;
    TimePoint origin_;
    std::vector<std::weak_ptr<FakeAudioPlayer>> made_;
};

class FakeAudioPlayer final : public AudioPlayer {
public:
    FakeAudioPlayer(FakeAudioPlayers& owner, int id) : owner_(owner), id_(id) {}

    FromCallback<std::optional<std::chrono::milliseconds>> load(std::string uri) override {
        source_ = uri;
        log("load");
        return FromCallback<std::optional<std::chrono::milliseconds>>(
            [this, uri](Completion<std::optional<std::chrono::milliseconds>> done) {
                if (!uri.starts_with("asset:") && owner_.reachable && !owner_.reachable(uri)) {
                    log("load failed");
                    done.reject(std::make_exception_ptr(AudioPlayerError("cannot fetch " + uri)));
                    return FromCallback<std::optional<std::chrono::milliseconds>>::Canceller{};
                }
                const auto delay = owner_.loadDelays.contains(uri) ? owner_.loadDelays.at(uri) : owner_.loadDelay;
                const auto timer = owner_.loop().schedule(delay, [this, uri, done] {
                    if (released_ || owner_.failing.contains(uri)) {
                        log("load failed");
                        done.reject(std::make_exception_ptr(AudioPlayerError("cannot load " + uri)));
                        return;
                    }
                    log("loaded");
                    const auto length = owner_.lengths.find(uri);
                    done.resolve(length == owner_.lengths.end()
                                     ? std::nullopt
                                     : std::optional<std::chrono::milliseconds>(length->second));
                });
                return FromCallback<std::optional<std::chrono::milliseconds>>::Canceller(
                    [this, timer] { owner_.loop().cancel(timer); });
            });
    }
    void play() override { act("play", true); }
    void pause() override { act("pause", false); }
    void stop() override { act("stop", false); }
    void seek(std::chrono::milliseconds position) override {
        if (!released_) {
            log("seek " + std::to_string(position.count()));
        }
    }
    bool isPlaying() const override { return playing_; }
    void release() override {
        if (!released_) {
            released_ = true;
            playing_ = false;
            listener_ = {};
            ++owner_.released;
            log("release");
        }
    }
    void setListener(AudioClipListener listener) override { listener_ = std::move(listener); }

    const std::string& source() const { return source_; }
    bool released() const { return released_; }
    // The listener is copied first: it may replace itself while it is told.
    void learnLength(std::chrono::milliseconds length) {
        if (const auto tell = listener_.onLength) {
            tell(length);
        }
    }
    void reachEnd() {
        playing_ = false;
        if (const auto tell = listener_.onEnded) {
            tell();
        }
    }

private:
    void act(const char* action, bool playing) {
        if (released_) {
            return;
        }
        playing_ = playing;
        log(action);
    }
    void log(std::string action) { owner_.record(id_, std::move(action), source_); }

    FakeAudioPlayers& owner_;
    int id_;
    std::string source_;
    bool playing_ = false;
    bool released_ = false;
    AudioClipListener listener_;
};

inline std::shared_ptr<AudioPlayer> FakeAudioPlayers::create() {
    ++created;
    record(created, "create", "");
    auto player = std::make_shared<FakeAudioPlayer>(*this, created);
    made_.push_back(player);
    return player;
}

template <typename Tell>
void FakeAudioPlayers::tellPlayersOf(const std::string& uri, Tell tell) {
    for (const auto& made : std::vector(made_)) {
        const auto player = made.lock();
        if (player && !player->released() && player->source() == uri) {
            tell(*player);
        }
    }
}

inline void FakeAudioPlayers::tellLength(const std::string& uri, std::chrono::milliseconds length) {
    tellPlayersOf(uri, [length](FakeAudioPlayer& player) { player.learnLength(length); });
}

inline void FakeAudioPlayers::tellEnded(const std::string& uri) {
    tellPlayersOf(uri, [](FakeAudioPlayer& player) { player.reachEnd(); });
}

/// An audio session that configures at once, or fails when told to.
class FakeAudioSession final : public AudioSession {
public:
    FromCallback<void> configureForSpeech() override {
        ++configurations;
        return FromCallback<void>([this](Completion<void> done) {
            if (failing) {
                done.reject(std::make_exception_ptr(AudioPlayerError("no audio session")));
            } else {
                done.resolve();
            }
            return FromCallback<void>::Canceller{};
        });
    }
    int configurations = 0;
    bool failing = false;
};

}  // namespace kinora::fakes
