/*
 * Translates between the session controller and the player screen. Each new controller state goes
 * through `show`, which keeps a copy, fills the texts of the matching view and then switches to
 * it. The buttons go the other way: they read the kept copy to handle the first and last slots,
 * and otherwise pass the request to the controller, whose next state comes back through `show`.
 */
#include "features/workout/presentation/session/qt/workout_session_model.h"

#include "common/timer/timer_controller.h"
#include "features/workout/presentation/session/controllers/workout_session_controller.h"
#include "navigation/router_provider.h"
#include "navigation/exit.h"

namespace kinora::qt {

void WorkoutSessionModel::start() {
    observe(workoutSessionControllerProvider, [this](const WorkoutSessionState& state) { show(state); });
}

WorkoutSessionController& WorkoutSessionModel::session() {
    return store().notifier(workoutSessionControllerProvider);
}

// The duration is fetched from the controller because the states do not carry it. `state_` is
// replaced first, so the button handlers decide on the state being shown.
void WorkoutSessionModel::show(const WorkoutSessionState& state) {
    state_ = state;
    const int duration = session().currentDuration();
    // The view's texts first: a view that appears reads them at once.
    const WorkoutSessionView::Shown view = match(
        state.value,
        [this](const WorkoutSessionState::showPhase& shown) {
            assign(phase_, WorkoutPhaseView::of(shown), &WorkoutSessionModel::phaseChanged);
            return WorkoutSessionView::Phase;
        },
        [this](const WorkoutSessionState::comingUp& shown) {
            assign(comingUp_, WorkoutComingUpView::of(shown), &WorkoutSessionModel::comingUpChanged);
            return WorkoutSessionView::ComingUp;
        },
        [this, duration](const WorkoutSessionState::showExercise& shown) {
            assign(exercise_, WorkoutExerciseView::of(shown, duration), &WorkoutSessionModel::exerciseChanged);
            return WorkoutSessionView::Exercise;
        },
        [this](const WorkoutSessionState::sessionComplete& shown) {
            assign(complete_, WorkoutCompleteView::of(shown), &WorkoutSessionModel::completeChanged);
            return WorkoutSessionView::Complete;
        },
        [](const WorkoutSessionState::unavailable&) { return WorkoutSessionView::Unavailable; });
    assign(view_, view, &WorkoutSessionModel::viewChanged);
}

// On block 1 there is no earlier block to return to, so the route is popped; from block 2 on, the
// slot before the current one is played.
void WorkoutSessionModel::phaseBack() {
    const auto* phase = state_.as<WorkoutSessionState::showPhase>();
    if (phase != nullptr && phase->currentBlock == 1) {
        store().read(routerProvider)->pop();
        return;
    }
    session().setPreviousExercise();
}

void WorkoutSessionModel::phaseNext() { session().showComingUp(); }

void WorkoutSessionModel::comingUpBack() {
    const auto* coming = state_.as<WorkoutSessionState::comingUp>();
    // Copied before the session is called: the call can publish a new state, which overwrites
    // `state_`, and `coming` points into it. The 5 applies when the preview is no longer the
    // current state.
    const int seconds = coming != nullptr ? coming->seconds : 5;
    if (coming != nullptr && coming->currentNumberExercise == 1) {
        session().showPhase();
    } else {
        session().setPreviousExercise();
    }
    if (store().exists(timerControllerProvider(seconds))) {
        store().notifier(timerControllerProvider(seconds)).reset();
    }
}

void WorkoutSessionModel::comingUpNext() { session().showExercise(); }

void WorkoutSessionModel::restart() { session().restartExercise(); }

void WorkoutSessionModel::previous() {
    const auto* shown = state_.as<WorkoutSessionState::showExercise>();
    // The controller stops all sounds before it checks for the first slot, so passing the request
    // on would silence the exercise without moving anywhere.
    if (shown != nullptr && shown->currentNumberExercise == 1) {
        return;
    }
    session().setPreviousExercise();
}

void WorkoutSessionModel::pausePlay() { session().pausePlayExercise(); }

void WorkoutSessionModel::playPauseTimer() { session().playPauseTimer(); }

void WorkoutSessionModel::next() {
    const auto* shown = state_.as<WorkoutSessionState::showExercise>();
    // On the last slot `setNextExercise` would only stop the sounds, so the completion has to be
    // requested here.
    if (shown != nullptr && shown->movesToGo == 0) {
        session().showSuccess();
    } else {
        session().setNextExercise();
    }
}

void WorkoutSessionModel::leaveModule() { exitSDK(store()); }

}  // namespace kinora::qt
