#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/async/task.h"
#include "core/store/store.h"
#include "ports/audio_player.h"

namespace kinora {

/// A player of one of the module's own sounds, loaded once for the life of a player controller.
struct CueSound {
    std::shared_ptr<AudioPlayer> player;
    std::string uri;
};

/// Prepares the audio session for speech, then loads each sound in turn, each waited for. A
/// failure ends the set-up: the sounds not loaded by then stay silent.
Task<bool> setUpCueSounds(std::shared_ptr<AudioSession> session, std::vector<CueSound> sounds);

/// Back to the start, then play.
void rewindAndPlay(AudioPlayer& player);

/// Stops a player that may be missing.
void stopPlayer(const std::shared_ptr<AudioPlayer>& player);

/// Stops and frees a player that may be missing.
void releasePlayer(std::shared_ptr<AudioPlayer>& player);

}  // namespace kinora
