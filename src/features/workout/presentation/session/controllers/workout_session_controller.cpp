/*
 * Runs a workout session as a chain of timed steps over a flat list of slots. `build` copies the
 * held workout, lays out the slots and opens with the phase view; the end of each lead-in or
 * countdown then calls the next step, until the last slot ends in `showSuccess`. The phase,
 * preview and exercise steps publish their state and then start their own timing, so timers and
 * buttons can share them. Slot index, block number and block copy describe one position and must
 * move together. Without a playable workout `player_` stays empty, and the steps and controls
 * return at once.
 */
#include "features/workout/presentation/session/controllers/workout_session_controller.h"

#include <algorithm>

#include "features/workout/presentation/session/controllers/audio_player_controller.h"
#include "features/workout/presentation/session/controllers/buildr_session_loading_controller.h"
#include "features/workout/presentation/session/controllers/session_prefetch_controller.h"
#include "features/workout/presentation/session/controllers/session_slots.h"
#include "persistence/usage_data_manager.h"

namespace kinora {

namespace {
using LeadIn = ExercisePlayer::LeadIn;
}  // namespace

// Starts from scratch on each run. The player is dropped first, so both `unavailable` returns
// leave it empty, which is what the other methods test before they act. The opening state is
// returned, not set, while its lead-in is already started here.
WorkoutSessionState WorkoutSessionController::build() {
    Store& store = ref().store();
    player_.reset();
    completed_ = false;
    // The overview below the player holds the workout; the player never starts loading one.
    if (!store.exists(buildrSessionLoadingControllerProvider) ||
        !store.read(buildrSessionLoadingControllerProvider).hasData()) {
        return {WorkoutSessionState::unavailable{kNoWorkout}};
    }
    workout_ = store.read(buildrSessionLoadingControllerProvider).value();
    totalBlocks_ = static_cast<int>(workout_.workoutTemplateBody.workoutBlocks.size());
    if (!setWorkoutExcercices()) {
        return {WorkoutSessionState::unavailable{kNoExercise}};
    }
    player_.emplace(store);
    // Registered only after the player has been created, because the callback dereferences
    // `player_`.
    ref().onDispose([this] { player_->stop(); });
    // Held for the session's life; dropped with it, which stops and frees every player.
    ref().listen(audioPlayerControllerProvider, [](const auto*, const auto&) {});
    // The session's media stay pinned in the cache, and go on arriving, while it plays.
    ref().listen(sessionPrefetchControllerProvider, [](const auto*, const auto&) {});

    _starPhaseDelay();
    audio().playInitialSound();
    return {WorkoutSessionState::showPhase{.currentBlock = currentBlock_,
                                           .totalBlocks = totalBlocks_,
                                           .block = currentWorkoutBloc_}};
}

AudioPlayerController& WorkoutSessionController::audio() {
    return ref().notifier(audioPlayerControllerProvider);
}

// Lays out the slots and puts the position on the first one. False means that there is no slot,
// and then `currentExercise()` must not be used, since it indexes the list unchecked.
bool WorkoutSessionController::setWorkoutExcercices() {
    sessionExercises_ = sessionSlots(workout_);
    if (sessionExercises_.empty()) {
        return false;
    }
    totalExercises_ = static_cast<int>(sessionExercises_.size());
    // The opening phase names the first block, even when its first slot lies in a later one.
    currentWorkoutBloc_ = workout_.workoutTemplateBody.workoutBlocks.front();
    currentBlock_ = 1;
    currentExerciseIndex_ = 0;
    return true;
}

// Moves index, block number and block copy in one go. The block is found by the slot's block name,
// and its number is its offset plus one: a slot of the second block gives offset 1, so
// `currentBlock_` is 2.
void WorkoutSessionController::makeCurrent(int index) {
    currentExerciseIndex_ = index;
    const auto& blocks = workout_.workoutTemplateBody.workoutBlocks;
    const auto block = std::ranges::find(blocks, currentExercise().blockName.value_or(""),
                                         &WorkoutBlock::blockName);
    currentBlock_ = static_cast<int>(block - blocks.begin()) + 1;
    currentWorkoutBloc_ = *block;
}

// Gives 0 while no slots are laid out, because the view model asks for the length in every state,
// `unavailable` included.
int WorkoutSessionController::currentDuration() const {
    return sessionExercises_.empty() ? 0 : exerciseSeconds(currentExercise().duration);
}

void WorkoutSessionController::_starPhaseDelay() {
    player_->startLeadIn(LeadIn::keepCountdown, [this] { showComingUp(); });
}

void WorkoutSessionController::_startPreviewDelay() {
    player_->startLeadIn(LeadIn::resetCountdown, [this] { showExercise(); });
}

void WorkoutSessionController::showPhase() {
    if (!player_) {
        return;
    }
    setState({WorkoutSessionState::showPhase{
        .currentBlock = currentBlock_, .totalBlocks = totalBlocks_, .block = currentWorkoutBloc_}});
    _starPhaseDelay();
}

void WorkoutSessionController::showComingUp() {
    if (!player_) {
        return;
    }
    setState({WorkoutSessionState::comingUp{.workoutExercise = currentExercise(),
                                            .workout = workout_,
                                            .currentNumberExercise = currentExerciseIndex_ + 1,
                                            .totalExercises = totalExercises_}});
    _startPreviewDelay();
}

void WorkoutSessionController::showExercise() {
    if (!player_) {
        return;
    }
    // `movesToGo` counts the slots after this one: at index 2 of 5 slots it is 5 - 3 = 2, and on
    // the last slot 0, which the view model takes as the sign to complete.
    setState({WorkoutSessionState::showExercise{
        .workoutExercise = currentExercise(),
        .workout = workout_,
        .movesToGo = totalExercises_ - (currentExerciseIndex_ + 1),
        .currentNumberExercise = currentExerciseIndex_ + 1,
        .totalExercises = totalExercises_,
        .currentBlocName = currentWorkoutBloc_ ? currentWorkoutBloc_->blockName : ""}});
    _startExercisetimer();
}

void WorkoutSessionController::showSuccess() {
    if (!player_ || completed_) {
        return;
    }
    // Set before anything else happens, so a second call, by button or by countdown, neither plays
    // the sound nor counts the workout again.
    completed_ = true;
    player_->stop();
    setState({WorkoutSessionState::sessionComplete{.workout = workout_, .totalExercises = totalExercises_}});
    audio().playWorkoutCompleteSound();
    ref().notifier(usageDataManagerProvider).incrementWorkoutsCompleted();
}

// Speaks the name and counts the slot down. At the end it either advances or completes: with 3
// slots, index 1 gives 2 < 3 and moves on, while index 2 gives 3 < 3, which is false, and
// completes.
void WorkoutSessionController::_startExercisetimer() {
    const int duration = currentDuration();
    audio().playExerciseName(currentExercise().exerciseData.exerciseAudioNameUrl);
    player_->startCountdown(
        duration, [this](int secondsLeft) { onExerciseTick(secondsLeft); },
        [this] {
            if (currentExerciseIndex_ + 1 < totalExercises_) {
                setNextExercise();
            } else {
                showSuccess();
            }
        });
}

// Fires each cue on the one tick whose remaining seconds match. For a 45-second slot the form tips
// come at 42, the halfway sound at 22 (45 / 2 in whole numbers) and the closing countdown at 3.
void WorkoutSessionController::onExerciseTick(int secondsLeft) {
    const int duration = currentDuration();
    if (secondsLeft == duration - 3) {
        audio().playExcerciseFormTips(currentExercise().exerciseData.exerciseAudioCueUrl);
    }
    if (secondsLeft == duration / 2) {
        audio().playHalfWaySound();
    }
    if (secondsLeft == 3) {
        audio().playCountdownSound();
    }
}

void WorkoutSessionController::setNextExercise() {
    if (!player_) {
        return;
    }
    // Comes before the bounds check, so that the sounds stop on the last slot too, although the
    // position stays where it is.
    audio().stopAll();
    if (currentExerciseIndex_ + 1 >= totalExercises_) {
        return;
    }
    audio().forgetFormTips();
    // Compared before `makeCurrent`, which changes what `currentExercise()` returns; afterwards
    // the slot would be compared with the one following it.
    const bool blockChanges =
        sessionExercises_[currentExerciseIndex_ + 1].blockName != currentExercise().blockName;
    makeCurrent(currentExerciseIndex_ + 1);
    if (blockChanges) {
        showPhase();
    } else {
        showComingUp();
    }
}

void WorkoutSessionController::setPreviousExercise() {
    if (!player_) {
        return;
    }
    audio().stopAll();
    if (currentExerciseIndex_ == 0) {
        return;
    }
    // Done before the index moves, so the length passed is that of the slot being left.
    player_->stage().resetCountdown(currentDuration());
    makeCurrent(currentExerciseIndex_ - 1);
    showExercise();
}

void WorkoutSessionController::restartExercise() {
    if (!player_) {
        return;
    }
    _startExercisetimer();
    player_->stage().resetVideo(currentExercise().exerciseData.exerciseVideoUrl);
    player_->stage().resetCountdown(currentDuration());
}

// An empty `video` stands for leaving the video out of the toggle. The player's answer decides the
// form tips, so they follow its actual state and no second pause flag has to be kept in step.
void WorkoutSessionController::togglePause(bool withVideo) {
    if (!player_) {
        return;
    }
    const std::optional<std::string> video =
        withVideo ? std::optional(currentExercise().exerciseData.exerciseVideoUrl) : std::nullopt;
    if (player_->togglePause(currentDuration(), video) == ExercisePlayer::Toggle::resumed) {
        audio().playFormTips();
    } else {
        audio().pauseFormTips();
    }
}

void WorkoutSessionController::pausePlayExercise() { togglePause(true); }

void WorkoutSessionController::playPauseTimer() { togglePause(false); }

}  // namespace kinora
