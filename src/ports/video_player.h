#pragma once

// The video player port: a platform player for one local file. Videos reach it through the file
// cache, never as network URLs. The production adapter sits on Qt Multimedia; tests use a
// recording fake.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/async/task.h"

namespace kinora {

/// How players share the device with other sound and with the background.
struct VideoPlayerOptions {
    /// Play alongside other apps' audio instead of interrupting it.
    bool mixWithOthers = true;
    /// Keep playing while the app is in the background.
    bool allowBackgroundPlayback = false;

    bool operator==(const VideoPlayerOptions&) const = default;
};

/// A player that could not open or decode its source.
class VideoPlayerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a player shows now.
struct VideoPlayerValue {
    /// The source is open: its duration and picture size are known.
    bool isInitialized = false;
    /// Playback was asked for and not paused since (also while a loop restarts).
    bool isPlaying = false;
    bool isLooping = false;
    double volume = 1.0;
    std::chrono::milliseconds position{0};
    std::chrono::milliseconds duration{0};
    int width = 0;
    int height = 0;
    /// The player's own description of a failure; empty when there is none.
    std::string errorDescription{};

    bool hasError() const { return !errorDescription.empty(); }
    /// Width over height of the picture; 1 until the size is known.
    double aspectRatio() const {
        return width > 0 && height > 0 ? static_cast<double>(width) / height : 1.0;
    }

    bool operator==(const VideoPlayerValue&) const = default;
};

/// Callbacks to run after each change of a player's value; adapters keep one of these.
class VideoPlayerListeners {
public:
    using Id = std::uint64_t;

    Id add(std::function<void()> onChange) {
        const Id id = nextId_++;
        entries_.push_back({id, std::make_shared<std::function<void()>>(std::move(onChange))});
        return id;
    }
    void remove(Id id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }
    /// Calls every listener; a listener may add or remove listeners while this runs.
    void notify() const {
        const auto snapshot = entries_;
        for (const Entry& entry : snapshot) {
            const bool stillListening = std::any_of(
                entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == entry.id; });
            if (stillListening) {
                (*entry.onChange)();
            }
        }
    }
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        Id id;
        std::shared_ptr<std::function<void()>> onChange;
    };
    std::vector<Entry> entries_;
    Id nextId_ = 1;
};

/// A platform video player for one local file.
///
/// Operations other than `initialize` are requests: they return at once and their effect shows
/// in `value()` when the platform has carried them out. After `dispose` every operation does
/// nothing.
class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    /// The local file path that this player plays.
    virtual const std::string& source() const = 0;

    /// Opens the source until its duration and picture size are known. Fails with
    /// VideoPlayerError. Dropping the awaiting task stops waiting (the player stays open).
    virtual FromCallback<void> initialize() = 0;

    virtual const VideoPlayerValue& value() const = 0;
    virtual void setLooping(bool looping) = 0;
    /// 0 is silent, 1 full volume.
    virtual void setVolume(double volume) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seekTo(std::chrono::milliseconds position) = 0;
    /// Releases the platform player.
    virtual void dispose() = 0;

    /// `onChange` runs after each change of `value()` until the listener is removed.
    virtual VideoPlayerListeners::Id addListener(std::function<void()> onChange) = 0;
    virtual void removeListener(VideoPlayerListeners::Id id) = 0;
};

/// Makes platform players.
class VideoPlayerFactory {
public:
    virtual ~VideoPlayerFactory() = default;

    /// A player for the local file at `path`.
    virtual std::shared_ptr<VideoPlayer> filePlayer(const std::string& path,
                                                    const VideoPlayerOptions& options) = 0;
};

}  // namespace kinora
