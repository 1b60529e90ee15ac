#pragma once

// The players on Qt Multimedia live apart from the rest of the module, in a plug-in
// (libkinora-media.so) that is loaded when the first player is made: Qt Multimedia and what it
// pulls in (PulseAudio, libsndfile and its codecs) stay out of the module's start. Programs that
// link the players in (the tests, a statically linked module) hand them over with useMediaAdapters.

#include <memory>
#include <string>

#include "ports/audio_player.h"
#include "ports/file_cache.h"
#include "ports/video_player.h"

class QObject;

namespace kinora::qt {

/// What the plug-in gives: the players on Qt Multimedia.
class MediaAdapters {
public:
    virtual ~MediaAdapters() = default;
    virtual std::shared_ptr<AudioPlayerFactory> audioPlayers(std::shared_ptr<FileCache> cache) = 0;
    virtual std::shared_ptr<VideoPlayerFactory> videoPlayers() = 0;
    /// Shows `player`'s frames in `sink` (a QVideoSink) too, or stops showing them; nothing
    /// happens for a player that these adapters did not make.
    virtual void attachVideoSink(const std::shared_ptr<VideoPlayer>& player, QObject* sink) = 0;
    virtual void detachVideoSink(const std::shared_ptr<VideoPlayer>& player, QObject* sink) = 0;
};

/// The entry point that the plug-in exports.
inline constexpr const char* kMediaPluginEntry = "kinora_media_adapters";
using MediaPluginEntry = MediaAdapters* (*)();

/// Uses `adapters`, linked into the program, instead of loading the plug-in. Call before the
/// first player is made; `adapters` must outlive the module.
void useMediaAdapters(MediaAdapters& adapters);

/// The adapters handed over, else those of the plug-in, loaded at the first call from the folder
/// "kinora" next to the program or library that holds the module, or from
/// <program folder>/../<library folder>/kinora (the installed demo host). Null when the plug-in
/// cannot be loaded; the reason is logged once.
MediaAdapters* mediaAdapters();

/// Loads the plug-in at `path`; throws std::runtime_error with the reason when it cannot.
MediaAdapters& loadMediaPlugin(const std::string& path);

/// Audio players that load the adapters when the first one is made. Without them, every player
/// fails to load its clips (AudioPlayerError).
std::shared_ptr<AudioPlayerFactory> lazyAudioPlayers(std::shared_ptr<FileCache> cache);
/// Video players that load the adapters when the first one is made. Without them, making a player
/// fails (VideoPlayerError).
std::shared_ptr<VideoPlayerFactory> lazyVideoPlayers();

/// Shows `player`'s frames in `sink`, or stops showing them; nothing happens when either is
/// missing, or before any adapters are in use (no player of theirs can exist then).
void attachVideoSink(const std::shared_ptr<VideoPlayer>& player, QObject* sink);
void detachVideoSink(const std::shared_ptr<VideoPlayer>& player, QObject* sink);

}  // namespace kinora::qt
