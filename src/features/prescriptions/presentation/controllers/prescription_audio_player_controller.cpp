#include "features/prescriptions/presentation/controllers/prescription_audio_player_controller.h"

#include <utility>

#include "common/player/cue_sounds.h"

namespace kinora {

Task<bool> PrescriptionAudioPlayerController::build() {
    ref().onDispose([this] {
        stopAll();
        releaseAll();
    });
    const auto factory = ref().read(audioPlayerFactoryProvider);
    playerExerciseName_.attach(factory, ref().loop());
    playerTips_.attach(factory, ref().loop());
    playerHalfWaySound_ = factory->create();
    playerCountdownSound_ = factory->create();
    std::vector<CueSound> sounds{{playerHalfWaySound_, audio_assets::kHalfWay},
                                 {playerCountdownSound_, audio_assets::kCountdown}};
    co_return co_await setUpCueSounds(ref().read(audioSessionProvider), std::move(sounds));
}

AudioSettings PrescriptionAudioPlayerController::settings() {
    return ref().read(prescriptionAudioSettingsControllerProvider);
}

void PrescriptionAudioPlayerController::stopAll() {
    playerExerciseName_.stop();
    playerTips_.stop();
    stopPlayer(playerHalfWaySound_);
    stopPlayer(playerCountdownSound_);
    cancelTips();
}

void PrescriptionAudioPlayerController::playExerciseName(const std::string& nameUrl, const std::string& cueUrl) {
    stopAll();
    forgetFormTips();
    if (nameUrl.empty() || !settings().audioName) {
        scheduleTips(cueUrl, Duration::zero());
        return;
    }
    // The tips follow the name's end. A name that fails to load, or is stopped before its length
    // is known, never leads to them.
    playerExerciseName_.playFresh(nameUrl, [this, cueUrl](Duration untilEnd) { scheduleTips(cueUrl, untilEnd); });
}

void PrescriptionAudioPlayerController::forgetFormTips() { playerTips_.renew(); }

void PrescriptionAudioPlayerController::scheduleTips(std::string cueUrl, Duration delay) {
    cancelTips();
    formTipsTimer_ = ref().loop().schedule(delay, [this, cueUrl = std::move(cueUrl)] {
        formTipsTimer_.reset();
        playExcerciseFormTips(cueUrl);
    });
}

void PrescriptionAudioPlayerController::cancelTips() {
    if (formTipsTimer_) {
        ref().loop().cancel(*std::exchange(formTipsTimer_, std::nullopt));
    }
}

void PrescriptionAudioPlayerController::playExcerciseFormTips(const std::string& url) {
    stopAll();
    if (!url.empty() && settings().formTips) {
        playerTips_.playFresh(url);
    }
}

void PrescriptionAudioPlayerController::playCue(const std::shared_ptr<AudioPlayer>& player) {
    stopAll();
    if (settings().timingCues && player) {
        rewindAndPlay(*player);
    }
}

void PrescriptionAudioPlayerController::playHalfWaySound() { playCue(playerHalfWaySound_); }

void PrescriptionAudioPlayerController::playCountdownSound() { playCue(playerCountdownSound_); }

void PrescriptionAudioPlayerController::playPauseFormTips() {
    if (!settings().formTips) {
        return;
    }
    if (playerTips_.isPlaying()) {
        playerTips_.pause();
    } else {
        playerTips_.play();
    }
}

void PrescriptionAudioPlayerController::releaseAll() {
    playerExerciseName_.release();
    playerTips_.release();
    releasePlayer(playerHalfWaySound_);
    releasePlayer(playerCountdownSound_);
}

}  // namespace kinora
