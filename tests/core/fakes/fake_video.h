#pragma once

// Video players, their factory and a file cache in virtual time, for the tests of video playback
// and of the players that show videos.

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/async/event_loop.h"
#include "ports/file_cache.h"
#include "ports/video_player.h"

namespace kinora::fakes {

using namespace std::chrono_literals;

/// A player that records what it was asked and becomes ready (or fails) some virtual time after
/// `initialize`.
class FakePlayer final : public VideoPlayer {
public:
    FakePlayer(EventLoop& loop, std::string source, VideoPlayerOptions options)
        : loop_(loop), source_(std::move(source)), options_(options) {}

    const std::string& source() const override { return source_; }
    const VideoPlayerOptions& options() const { return options_; }

    FromCallback<void> initialize() override {
        calls.push_back("initialize");
        return FromCallback<void>([this](Completion<void> done) {
            // The delay is read when the timer is set, but the error and the size when it fires:
            // with the default 300 ms, an openError set after 200 ms still makes the open fail.
            const auto timer = loop_.schedule(openDelay, [this, done] {
                if (openError) {
                    done.reject(std::make_exception_ptr(VideoPlayerError(*openError)));
                } else {
                    // Filled in before done.resolve(), so whoever is told of the success finds the
                    // player initialized and its size known. A failed open leaves value_
                    // untouched.
                    value_.isInitialized = true;
                    value_.width = videoWidth;
                    value_.height = videoHeight;
                    done.resolve();
                }
            });
            return [this, timer] { loop_.cancel(timer); };
        });
    }
    const VideoPlayerValue& value() const override { return value_; }
    void setLooping(bool looping) override { calls.push_back(looping ? "loop on" : "loop off"); }
    // Recorded as whole percent, cut towards zero: 0.5 becomes "volume 50" and 0.255 becomes
    // "volume 25".
    void setVolume(double volume) override { calls.push_back("volume " + std::to_string(int(volume * 100))); }
    // Playback is recorded, not simulated: play, pause and seekTo leave value_ as it is.
    void play() override { calls.push_back("play"); }
    void pause() override { calls.push_back("pause"); }
    void seekTo(std::chrono::milliseconds position) override {
        calls.push_back("seek " + std::to_string(position.count()));
    }
    // Adds to the record only; a pending open is stopped by the canceller from initialize, not by
    // this.
    void dispose() override { calls.push_back("dispose"); }
    VideoPlayerListeners::Id addListener(std::function<void()> onChange) override {
        return listeners_.add(std::move(onChange));
    }
    void removeListener(VideoPlayerListeners::Id id) override { listeners_.remove(id); }

    std::vector<std::string> calls;
    Duration openDelay = 300ms;
    std::optional<std::string> openError;
    /// The picture's size once open; 0 × 0 leaves it unknown.
    int videoWidth = 0;
    int videoHeight = 0;

private:
    EventLoop& loop_;
    std::string source_;
    VideoPlayerOptions options_;
    VideoPlayerValue value_;
    VideoPlayerListeners listeners_;
};

class FakePlayers final : public VideoPlayerFactory {
public:
    explicit FakePlayers(EventLoop& loop) : loop_(loop) {}

    std::shared_ptr<VideoPlayer> filePlayer(const std::string& path, const VideoPlayerOptions& options) override {
        if (failToMake) {
            throw std::runtime_error("no decoder");
        }
        auto player = std::make_shared<FakePlayer>(loop_, path, options);
        player->openError = brokenFiles.contains(path) ? std::optional<std::string>("cannot decode") : openError;
        player->videoWidth = videoWidth;
        player->videoHeight = videoHeight;
        made.push_back(player);
        return player;
    }

    std::vector<std::shared_ptr<FakePlayer>> made;
    std::optional<std::string> openError;
    /// Files that every player fails to open.
    std::set<std::string> brokenFiles;
    /// The picture size of every player made from now on.
    int videoWidth = 0;
    int videoHeight = 0;
    bool failToMake = false;

private:
    EventLoop& loop_;
};

/// A cache whose downloads take 500 ms (virtual) and then hold a new file, unless a failure is
/// scripted for the URL or the network is down (then they fail at once, as a refused connection).
class FakeCache final : public FileCache {
public:
    explicit FakeCache(EventLoop& loop) : loop_(loop) {}

    std::optional<std::string> cachedFile(const std::string& url, MediaKind) override {
        if (brokenLookups) {
            throw std::runtime_error("disk gone");
        }
        const auto found = files.find(url);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    FromCallback<std::string> getFile(std::string url, MediaKind) override { return download(std::move(url)); }
    FromCallback<std::string> fetchAhead(std::string url, MediaKind) override {
        fetchedAhead.push_back(url);
        return download(std::move(url));
    }
    void prefetch(std::string url, MediaKind) override { prefetched.push_back(std::move(url)); }
    void pin(const std::string& url) override { ++pins[url]; }
    void unpin(const std::string& url) override {
        if (--pins[url] == 0) {
            pins.erase(url);
        }
    }
    bool discard(const std::string& url) override {
        discarded.push_back(url);
        return files.erase(url) > 0;
    }

    std::map<std::string, std::string> files;
    std::vector<std::string> discarded;
    int downloads = 0;
    std::map<std::string, FileCacheError::Kind> failures;
    std::vector<std::string> prefetched;
    /// The URLs asked for with `fetchAhead`, in order.
    std::vector<std::string> fetchedAhead;
    std::map<std::string, int> pins;
    bool brokenLookups = false;
    bool networkUp = true;
    /// Downloads under way now, and the most there were at once.
    int inFlight = 0;
    int mostInFlight = 0;

private:
    FromCallback<std::string> download(std::string url) {
        return FromCallback<std::string>([this, url](Completion<std::string> done) {
            if (!networkUp) {
                done.reject(std::make_exception_ptr(FileCacheError(FileCacheError::Kind::download, "no network")));
                return FromCallback<std::string>::Canceller{};
            }
            mostInFlight = std::max(mostInFlight, ++inFlight);
            const auto timer = loop_.schedule(500ms, [this, url, done] {
                --inFlight;
                if (const auto failure = failures.find(url); failure != failures.end() || !networkUp) {
                    done.reject(std::make_exception_ptr(FileCacheError(
                        failure != failures.end() ? failure->second : FileCacheError::Kind::download, "no luck")));
                    return;
                }
                files[url] = "/cache/" + std::to_string(downloads++) + ".mp4";
                done.resolve(files[url]);
            });
            return FromCallback<std::string>::Canceller([this, timer] {
                --inFlight;
                loop_.cancel(timer);
            });
        });
    }

    EventLoop& loop_;
};

}  // namespace kinora::fakes
