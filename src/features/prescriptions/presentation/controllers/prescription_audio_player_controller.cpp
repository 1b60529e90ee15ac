/*
 * Plays the sounds of an exercise in order: the spoken name first, then the form tips, started by
 * a one-shot timer on the event loop. playExerciseName hands playName a callback that arms this
 * timer with the time left until the clip ends; if playName returns false, the timer is armed at
 * once with no delay. stopAll also cancels the timer, so pending tips don't start after a stop.
 */
#include "features/prescriptions/presentation/controllers/prescription_audio_player_controller.h"

#include <utility>

#include "features/prescriptions/presentation/controllers/prescription_audio_settings_controller.h"

namespace kinora {

Task<bool> PrescriptionAudioPlayerController::build() {
    return setUpPlayers({.opening = {}, .timing = {audio_assets::kHalfWay, audio_assets::kCountdown}});
}

AudioSettings PrescriptionAudioPlayerController::settings() {
    return ref().read(prescriptionAudioSettingsControllerProvider);
}

void PrescriptionAudioPlayerController::stopAll() {
    CuePlayerController::stopAll();
    cancelTips();
}

void PrescriptionAudioPlayerController::playExerciseName(const std::string& nameUrl, const std::string& cueUrl) {
    // The tips follow the name's end. A name that fails to load, or is stopped before its length
    // is known, never leads to them.
    if (!playName(nameUrl, [this, cueUrl](Duration untilEnd) { scheduleTips(cueUrl, untilEnd); })) {
        scheduleTips(cueUrl, Duration::zero());
    }
}

void PrescriptionAudioPlayerController::scheduleTips(std::string cueUrl, Duration delay) {
    // At most one tips timer is pending: a later call replaces the earlier one, so the tips of two
    // exercises can't both come due.
    cancelTips();
    formTipsTimer_ = ref().loop().schedule(delay, [this, cueUrl = std::move(cueUrl)] {
        // The id is spent once the timer fires; clearing it keeps cancelTips from cancelling a
        // timer that has already run.
        formTipsTimer_.reset();
        playExcerciseFormTips(cueUrl);
    });
}

void PrescriptionAudioPlayerController::cancelTips() {
    if (formTipsTimer_) {
        ref().loop().cancel(*std::exchange(formTipsTimer_, std::nullopt));
    }
}

void PrescriptionAudioPlayerController::playHalfWaySound() { playCue(audio_assets::kHalfWay, true); }

void PrescriptionAudioPlayerController::playCountdownSound() { playCue(audio_assets::kCountdown, true); }

void PrescriptionAudioPlayerController::playPauseFormTips() {
    if (!settings().formTips) {
        return;
    }
    if (tips().isPlaying()) {
        tips().pause();
    } else {
        tips().play();
    }
}

}  // namespace kinora
