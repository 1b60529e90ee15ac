/*
 * Maps the moments of a workout session to sounds: most cues pass an asset to playCue(), where the
 * flag says whether the sound is rewound first. build() hands over the same assets as two groups,
 * opening and timing, so a new cue needs both its entry there and a method here.
 */
#include "features/workout/presentation/session/controllers/audio_player_controller.h"

#include "features/workout/presentation/session/controllers/workout_audio_settings.h"

namespace kinora {

Task<bool> AudioPlayerController::build() {
    return setUpPlayers({.opening = {audio_assets::kWelcome},
                         .timing = {audio_assets::kHalfWay, audio_assets::kCountdown, audio_assets::kComplete}});
}

AudioSettings AudioPlayerController::settings() { return ref().read(audioSettingsControllerProvider); }

// The welcome sound is not rewound: a session plays it once, from a fresh player.
void AudioPlayerController::playInitialSound() { playCue(audio_assets::kWelcome, false); }
void AudioPlayerController::playHalfWaySound() { playCue(audio_assets::kHalfWay, true); }
void AudioPlayerController::playCountdownSound() { playCue(audio_assets::kCountdown, true); }
void AudioPlayerController::playWorkoutCompleteSound() { playCue(audio_assets::kComplete, true); }

void AudioPlayerController::playExerciseName(const std::string& url) { playName(url); }

// The setting is read at the moment of the call, so with form tips switched off a resume leaves
// the tips player alone.
void AudioPlayerController::playFormTips() {
    if (settings().formTips) {
        tips().play();
    }
}

void AudioPlayerController::pauseFormTips() {
    if (settings().formTips) {
        tips().pause();
    }
}

}  // namespace kinora
