/*
 * Runs the sounds of a workout session so that a new one replaces whatever is playing. build()
 * creates the players and loads the fixed sounds, while names and tips get their clip when they
 * are played. Starting a sound first stops all players and then asks the settings whether it may
 * play; resuming or pausing the tips leaves the other players alone.
 */
#include "features/workout/presentation/controllers/audio_player_controller.h"

#include "common/player/cue_sounds.h"

namespace kinora {

Task<bool> AudioPlayerController::build() {
    // Registered before the players are made and before the wait, so it also covers a session that
    // ends while the sounds are loading.
    ref().onDispose([this] {
        stopAll();
        releaseAll();
    });
    const auto factory = ref().read(audioPlayerFactoryProvider);
    playerInitial_ = factory->create();
    playerExerciseName_.attach(factory, ref().loop());
    playerTips_.attach(factory, ref().loop());
    playerHalfWaySound_ = factory->create();
    playerCountdownSound_ = factory->create();
    playerWorkoutCompleteSound_ = factory->create();
    // Made before the wait: g++ 12 cannot take a braced list inside a co_await expression.
    std::vector<CueSound> sounds{{playerInitial_, audio_assets::kWelcome},
                                 {playerHalfWaySound_, audio_assets::kHalfWay},
                                 {playerCountdownSound_, audio_assets::kCountdown},
                                 {playerWorkoutCompleteSound_, audio_assets::kComplete}};
    co_return co_await setUpCueSounds(ref().read(audioSessionProvider), std::move(sounds));
}

AudioSettings AudioPlayerController::settings() { return ref().read(audioSettingsControllerProvider); }

void AudioPlayerController::stopAll() {
    stopPlayer(playerInitial_);
    playerExerciseName_.stop();
    playerTips_.stop();
    stopPlayer(playerHalfWaySound_);
    stopPlayer(playerCountdownSound_);
    stopPlayer(playerWorkoutCompleteSound_);
}

void AudioPlayerController::playCue(std::shared_ptr<AudioPlayer>& player, bool rewind) {
    stopAll();
    // The stop has already happened, so a cue that is switched off still silences the sound before
    // it. The player is null until build() has created it.
    if (!settings().timingCues || !player) {
        return;
    }
    if (rewind) {
        // The same player serves the cue each time, so it must return to the start before it
        // sounds again.
        rewindAndPlay(*player);
    } else {
        player->play();
    }
}

// The welcome sound is not rewound: a session plays it once, from a fresh player.
void AudioPlayerController::playInitialSound() { playCue(playerInitial_, false); }
void AudioPlayerController::playHalfWaySound() { playCue(playerHalfWaySound_, true); }
void AudioPlayerController::playCountdownSound() { playCue(playerCountdownSound_, true); }
void AudioPlayerController::playWorkoutCompleteSound() { playCue(playerWorkoutCompleteSound_, true); }

void AudioPlayerController::playExerciseName(const std::string& url) {
    stopAll();
    // Done before the checks, so the old tips go even when the name itself is not spoken.
    forgetFormTips();
    if (!url.empty() && settings().audioName) {
        playerExerciseName_.playFresh(url);
    }
}

void AudioPlayerController::playExcerciseFormTips(const std::string& url) {
    stopAll();
    if (!url.empty() && settings().formTips) {
        playerTips_.playFresh(url);
    }
}

void AudioPlayerController::forgetFormTips() { playerTips_.renew(); }

void AudioPlayerController::playFormTips() {
    if (settings().formTips) {
        playerTips_.play();
    }
}

void AudioPlayerController::pauseFormTips() {
    if (settings().formTips) {
        playerTips_.pause();
    }
}

// A player added to build() must be added here and in stopAll() too, since both name the players
// one by one.
void AudioPlayerController::releaseAll() {
    releasePlayer(playerInitial_);
    playerExerciseName_.release();
    playerTips_.release();
    releasePlayer(playerHalfWaySound_);
    releasePlayer(playerCountdownSound_);
    releasePlayer(playerWorkoutCompleteSound_);
}

}  // namespace kinora
