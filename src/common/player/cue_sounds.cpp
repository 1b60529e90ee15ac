/*
 * Loads cue sounds in sequence and offers stop and release steps that accept a null player.
 */
#include "common/player/cue_sounds.h"

#include <chrono>

namespace kinora {

// Owning the arguments keeps the session and players alive across the waits.
Task<bool> setUpCueSounds(std::shared_ptr<AudioSession> session, std::vector<CueSound> sounds) {
    co_await session->configureForSpeech();
    for (CueSound& sound : sounds) {
        co_await sound.player->load(sound.uri);
    }
    co_return true;
}

void rewindAndPlay(AudioPlayer& player) {
    player.seek(std::chrono::milliseconds{0});
    player.play();
}

void stopPlayer(const std::shared_ptr<AudioPlayer>& player) {
    if (player) {
        player->stop();
    }
}

void releasePlayer(std::shared_ptr<AudioPlayer>& player) {
    if (player) {
        player->stop();
        // Clears the caller's pointer, so releasing it again does nothing.
        std::exchange(player, nullptr)->release();
    }
}

}  // namespace kinora
