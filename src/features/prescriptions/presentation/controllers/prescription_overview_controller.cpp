/*
 * Runs the playlist as a cycle on one ExercisePlayer: a finished countdown moves the index on and
 * shows the preview, the preview's lead-in ends in the info state, and that speaks the name and
 * starts the next countdown. `build` enters the cycle directly at the info state. An empty
 * `player_` means nothing is playing, and the public steps then return without effect.
 */
#include "features/prescriptions/presentation/controllers/prescription_overview_controller.h"

#include <algorithm>

#include "features/prescriptions/presentation/controllers/prescription_audio_player_controller.h"
#include "features/prescriptions/presentation/controllers/prescription_categories_controller.h"
#include "features/prescriptions/presentation/controllers/prescription_playlist.h"

namespace kinora {


PrescriptionOverviewState PrescriptionOverviewController::build() {
    // Clears an earlier run first, so its countdown cannot act on the playlist and index replaced
    // below, and the early returns leave `player_` empty.
    leave();
    ref().onCancel([this] { leave(); });
    ref().onDispose([this] { leave(); });

    Store& store = ref().store();
    // The playlist is a copy read once, while the selection is watched: a new selection rebuilds,
    // a reload of the list does not.
    prescribedExercises_ = prescriptionPlaylist(store);
    const auto selection = ref().watch(selectedPrescribedExerciseIndexProvider);
    if (!selection.first || !selection.second) {
        return {PrescriptionOverviewState::unavailable{kNoSelection}};
    }
    const std::optional<std::size_t> index = playlistIndexOf(prescribedExercises_, selection);
    if (!index) {
        return {PrescriptionOverviewState::unavailable{kNotPrescribed}};
    }
    const auto selected = prescribedExercises_.begin() + static_cast<std::ptrdiff_t>(*index);
    currentIndex_ = static_cast<int>(*index);
    player_.emplace(store);
    // The listener does nothing; the subscription itself keeps the autoDispose audio provider
    // observed, so it comes before the first use of `audio()`.
    audioHold_ = store.listen(prescriptionAudioPlayerControllerProvider, [](const auto*, const auto&) {});

    // The same steps as `showPrescribedExerciseInfo`, except that `build` returns the state
    // instead of setting it.
    audio().playExerciseName(selected->exerciseAudioName, selected->exerciseAudioCue);
    _startPrescribedExerciseTimer();
    return {PrescriptionOverviewState::prescribedExerciseInfo{*selected}};
}

// May run repeatedly: a second call finds no player and only closes the hold again.
void PrescriptionOverviewController::leave() {
    if (player_) {
        player_->stop();
    }
    player_.reset();
    audioHold_.close();
}

PrescriptionAudioPlayerController& PrescriptionOverviewController::audio() {
    return ref().notifier(prescriptionAudioPlayerControllerProvider);
}

// The empty check keeps `currentPrescribedExercise` from indexing an empty playlist when the state
// is unavailable.
int PrescriptionOverviewController::currentDuration() const {
    return prescribedExercises_.empty() ? 0 : exerciseSeconds(currentPrescribedExercise().recommendedDuration);
}

void PrescriptionOverviewController::_startPrescribedExercisePreviewDelay() {
    player_->startLeadIn(ExercisePlayer::LeadIn::resetCountdown, [this] { showPrescribedExerciseInfo(); });
}

void PrescriptionOverviewController::showPrescribedExercisePreview() {
    if (!player_) {
        return;
    }
    setState({PrescriptionOverviewState::prescribedExercisePreview{.prescribedExercise = currentPrescribedExercise()}});
    _startPrescribedExercisePreviewDelay();
}

void PrescriptionOverviewController::showPrescribedExerciseInfo() {
    if (!player_) {
        return;
    }
    setState({PrescriptionOverviewState::prescribedExerciseInfo{currentPrescribedExercise()}});
    audio().playExerciseName(currentPrescribedExercise().exerciseAudioName,
                             currentPrescribedExercise().exerciseAudioCue);
    _startPrescribedExerciseTimer();
}

// The countdown shown runs D seconds; the exercise lasts one tick more, so the view shows 0:00
// for a second before the next preview.
void PrescriptionOverviewController::_startPrescribedExerciseTimer() {
    player_->startCountdown(
        currentDuration() + 1, [this](int secondsLeft) { onExerciseTick(secondsLeft); },
        [this] {
            // The index has already moved when the test runs, so it concerns the exercise now in
            // preview: with three exercises, the end of index 1 leads to index 2, 2 + 1 equals 3,
            // and the last one's video is paused.
            setNextPrescribedExercise();
            if (currentIndex_ + 1 == static_cast<int>(prescribedExercises_.size())) {
                player_->stage().pauseVideo(currentPrescribedExercise().exerciseVideo);
            }
        });
}

// Half is rounded down: 45 seconds gives 22. At 6 or 7 seconds half is 3, so both sounds are
// started in the same tick.
void PrescriptionOverviewController::onExerciseTick(int secondsLeft) {
    if (secondsLeft == currentDuration() / 2) {
        audio().playHalfWaySound();
    }
    if (secondsLeft == 3) {
        audio().playCountdownSound();
    }
}

void PrescriptionOverviewController::setNextPrescribedExercise() {
    if (!player_) {
        return;
    }
    audio().stopAll();
    // The next `playExerciseName` comes only after the preview, so the old tips are dropped here,
    // before a pause toggle during the preview could reach them.
    audio().forgetFormTips();
    // The size is not zero here, because `player_` exists only once the selection was found in the
    // playlist. Of three exercises, index 2 wraps to 0.
    currentIndex_ = (currentIndex_ + 1) % static_cast<int>(prescribedExercises_.size());
    showPrescribedExercisePreview();
}

void PrescriptionOverviewController::setPreviousPrescribedExercise() {
    if (!player_) {
        return;
    }
    audio().stopAll();
    // On the first exercise only the sounds stop; state and countdown are left alone.
    if (currentIndex_ == 0) {
        return;
    }
    --currentIndex_;
    showPrescribedExerciseInfo();
}

void PrescriptionOverviewController::restartPrescribedExercise() {
    if (!player_) {
        return;
    }
    // The lead-in ends in `showPrescribedExerciseInfo`, which speaks the name and starts a full
    // countdown again; no preview state is set meanwhile.
    _startPrescribedExercisePreviewDelay();
    player_->stage().resetVideo(currentPrescribedExercise().exerciseVideo);
    player_->stage().resetCountdown(currentDuration());
}

void PrescriptionOverviewController::togglePause(bool withVideo) {
    if (!player_) {
        return;
    }
    audio().playPauseFormTips();
    // Without the video, nullopt is passed in place of its address.
    player_->togglePause(currentDuration(), withVideo ? std::optional(currentPrescribedExercise().exerciseVideo)
                                                      : std::nullopt);
}

void PrescriptionOverviewController::pausePlayPrescribedExercise() { togglePause(true); }

void PrescriptionOverviewController::playPauseTimer() { togglePause(false); }

}  // namespace kinora
