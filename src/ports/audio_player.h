#pragma once

// The audio port: players of short clips (the module's own sounds and spoken exercise names and
// tips from the network) and the device's audio session. The production adapter sits on Qt
// Multimedia; tests use a recording fake.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/async/task.h"
#include "core/store/providers.h"
#include "ports/not_implemented_error.h"

namespace kinora {

/// A source that could not be loaded (unreachable, not audio, or the player was released).
class AudioPlayerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The sounds that ship with the module, as "asset:///" URIs.
namespace audio_assets {
inline constexpr const char* kWelcome = "asset:///audio/audio-welcome.mp3";
inline constexpr const char* kHalfWay = "asset:///audio/audio-half-way.mp3";
inline constexpr const char* kCountdown = "asset:///audio/audio-countdown.mp3";
inline constexpr const char* kComplete = "asset:///audio/audio-complete.mp3";
}  // namespace audio_assets

/// What a player tells about its clip after loading. Either may be empty.
struct AudioClipListener {
    /// The clip's length, once known when loading completed without it (or when it changes).
    std::function<void(std::chrono::milliseconds)> onLength;
    /// The clip has played to its end.
    std::function<void()> onEnded;
};

/// A platform player of one source at a time.
///
/// Operations other than `load` are requests that return at once; after `release` every
/// operation does nothing.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    /// Loads `uri`: "asset:///<path>" for a sound of the module, a network URL otherwise. Completes
    /// when the source is ready to play, with its length when known. Fails with AudioPlayerError.
    /// Dropping the awaiting task stops waiting.
    virtual FromCallback<std::optional<std::chrono::milliseconds>> load(std::string uri) = 0;
    /// Plays from the current position (the start after a stop, where it was after a pause).
    virtual void play() = 0;
    /// Holds the position.
    virtual void pause() = 0;
    /// Ends playing; the next play starts from the beginning.
    virtual void stop() = 0;
    virtual void seek(std::chrono::milliseconds position) = 0;
    /// Whether it was asked to play and has not been paused or stopped since (nor reached the end).
    virtual bool isPlaying() const = 0;
    /// Frees the platform player.
    virtual void release() = 0;
    /// Replaces the listener; an empty one stops listening. Nothing is reported after `release`.
    virtual void setListener(AudioClipListener listener) = 0;
};

/// Makes players.
class AudioPlayerFactory {
public:
    virtual ~AudioPlayerFactory() = default;
    virtual std::shared_ptr<AudioPlayer> create() = 0;
};

/// The device's audio session.
class AudioSession {
public:
    virtual ~AudioSession() = default;
    /// Prepares the session for spoken content played in the foreground: speech, media usage,
    /// taking the audio focus and pausing (not ducking) when another app takes it, where the
    /// platform has such settings. Fails with AudioPlayerError.
    virtual FromCallback<void> configureForSpeech() = 0;
};

/// The audio adapters; the start-up installs the platform's, tests install fakes.
inline const Provider<std::shared_ptr<AudioPlayerFactory>> audioPlayerFactoryProvider{
    [](Ref&) -> std::shared_ptr<AudioPlayerFactory> {
        throw NotImplementedError("audioPlayerFactoryProvider");
    },
    Lifetime::keepAlive, "audioPlayerFactory"};

inline const Provider<std::shared_ptr<AudioSession>> audioSessionProvider{
    [](Ref&) -> std::shared_ptr<AudioSession> { throw NotImplementedError("audioSessionProvider"); },
    Lifetime::keepAlive, "audioSession"};

}  // namespace kinora
