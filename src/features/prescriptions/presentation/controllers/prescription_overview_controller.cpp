/*
 * Plays the prescribed exercises in a loop over a flat playlist copied when the controller is
 * built. build finds the selected entry and starts its sounds and countdown; the countdown's end
 * moves the index on and shows a preview, whose lead-in ends in showPrescribedExerciseInfo, which
 * starts sounds and countdown again. player_ also marks a live session: it is empty after leave
 * and after a build that ends in `unavailable`, and the playback operations then return without
 * effect.
 */
#include "features/prescriptions/presentation/controllers/prescription_overview_controller.h"

#include <algorithm>

#include "features/prescriptions/presentation/controllers/prescription_audio_player_controller.h"
#include "features/prescriptions/presentation/controllers/prescription_categories_controller.h"

namespace kinora {

namespace {

/// Every exercise of every segment, in order, each carrying its segment's id.
std::vector<PrescribedExercise> playlistOf(Store& store) {
    std::vector<PrescribedExercise> playlist;
    // Without a live categories controller, or while it has no value, the playlist stays empty,
    // and a selection then ends in kNotPrescribed.
    if (!store.exists(prescriptionCategoriesControllerProvider)) {
        return playlist;
    }
    const auto segments = store.read(prescriptionCategoriesControllerProvider);
    if (const auto* list = segments.valueOrNull()) {
        for (const BodySegmentExercise& segment : *list) {
            for (const PrescribedExercise& exercise : segment.prescribedExecises) {
                // The segment's own id overwrites whatever the entry carried, because build looks
                // entries up by segment and exercise id together. An exercise prescribed for two
                // segments thus stays two separate entries.
                playlist.push_back(copyWith(
                    exercise, [&](PrescribedExercise& entry) { entry.bodySegmentId = segment.bodySegmentId; }));
            }
        }
    }
    return playlist;
}

}  // namespace

PrescriptionOverviewState PrescriptionOverviewController::build() {
    // build runs again for a new selection, so the countdown of the previous session has to stop
    // before player_ is replaced.
    leave();
    // The provider is keepAlive, so losing its screen doesn't dispose it; onCancel is what ends
    // the playback then.
    ref().onCancel([this] { leave(); });
    ref().onDispose([this] { leave(); });

    Store& store = ref().store();
    prescribedExercises_ = playlistOf(store);
    const auto selection = ref().watch(selectedPrescribedExerciseIndexProvider);
    if (!selection.first || !selection.second) {
        return {PrescriptionOverviewState::unavailable{kNoSelection}};
    }
    const auto selected = std::ranges::find_if(prescribedExercises_, [&](const PrescribedExercise& entry) {
        return entry.bodySegmentId == *selection.first && entry.id == *selection.second;
    });
    if (selected == prescribedExercises_.end()) {
        return {PrescriptionOverviewState::unavailable{kNotPrescribed}};
    }
    currentIndex_ = static_cast<int>(selected - prescribedExercises_.begin());
    player_.emplace(store);
    // The callback does nothing: the subscription itself keeps the autoDispose audio controller
    // alive, so it is taken before the first sound is started below.
    audioHold_ = store.listen(prescriptionAudioPlayerControllerProvider, [](const auto*, const auto&) {});

    audio().playExerciseName(selected->exerciseAudioName, selected->exerciseAudioCue);
    _startPrescribedExerciseTimer();
    return {PrescriptionOverviewState::prescribedExerciseInfo{*selected}};
}

// May run several times in a row, from build, onCancel and onDispose; a later run finds player_
// empty and skips the stop.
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

int PrescriptionOverviewController::currentDuration() const {
    // The empty check comes first because currentPrescribedExercise indexes the playlist without a
    // bounds check.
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
    // With a currentDuration() of 30 the exercise is given 31 seconds.
    player_->startCountdown(
        currentDuration() + 1, [this](int secondsLeft) { onExerciseTick(secondsLeft); },
        [this] {
            setNextPrescribedExercise();
            // setNextPrescribedExercise has already moved currentIndex_, so this tests the
            // exercise now in preview: of four, it holds when the index has just become 3, and
            // that exercise's video is paused.
            if (currentIndex_ + 1 == static_cast<int>(prescribedExercises_.size())) {
                player_->stage().pauseVideo(currentPrescribedExercise().exerciseVideo);
            }
        });
}

void PrescriptionOverviewController::onExerciseTick(int secondsLeft) {
    // Integer division rounds down: for 45 seconds the half-way sound comes with 22 left.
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
    audio().forgetFormTips();
    // Wraps to the start: of three exercises, index 2 is followed by 0, and a single exercise
    // follows itself. The divisor can't be zero, since player_ exists only after build has found
    // the selection in the playlist.
    currentIndex_ = (currentIndex_ + 1) % static_cast<int>(prescribedExercises_.size());
    showPrescribedExercisePreview();
}

void PrescriptionOverviewController::setPreviousPrescribedExercise() {
    if (!player_) {
        return;
    }
    audio().stopAll();
    // Going back doesn't wrap: on the first exercise the index, the shown state and the running
    // countdown are left as they are.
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
    // The state isn't changed here, so the current view stays during the lead-in; its end calls
    // showPrescribedExerciseInfo, which speaks the name again and starts a full countdown.
    _startPrescribedExercisePreviewDelay();
    player_->stage().resetVideo(currentPrescribedExercise().exerciseVideo);
    player_->stage().resetCountdown(currentDuration());
}

void PrescriptionOverviewController::togglePause(bool withVideo) {
    if (!player_) {
        return;
    }
    audio().playPauseFormTips();
    player_->togglePause(currentDuration(), withVideo ? std::optional(currentPrescribedExercise().exerciseVideo)
                                                      : std::nullopt);
}

void PrescriptionOverviewController::pausePlayPrescribedExercise() { togglePause(true); }

void PrescriptionOverviewController::playPauseTimer() { togglePause(false); }

}  // namespace kinora
