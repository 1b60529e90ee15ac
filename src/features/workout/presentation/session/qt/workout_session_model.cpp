/*
 * Turns each state of the workout session into the texts and the view name that QML reads, and the
 * screen's controls into calls on the session controller. States arrive through the observer that
 * start sets up; show keeps a copy and fills the view that matches it. Some controls consult that
 * copy to choose between two moves, such as playing on or completing the workout. No control
 * assigns a property itself: texts and view name change only in show.
 */
#include "features/workout/presentation/session/qt/workout_session_model.h"

#include "common/timer/timer_controller.h"
#include "features/workout/presentation/session/controllers/workout_session_controller.h"
#include "navigation/router_provider.h"
#include "services/exit.h"

namespace kinora::qt {

void WorkoutSessionModel::start() {
    observe(workoutSessionControllerProvider, [this](const WorkoutSessionState& state) { show(state); });
}

WorkoutSessionController& WorkoutSessionModel::session() {
    return store().notifier(workoutSessionControllerProvider);
}

void WorkoutSessionModel::show(const WorkoutSessionState& state) {
    state_ = state;
    // The countdown length comes from the controller rather than from the state, and only the
    // exercise case uses it.
    const int duration = session().currentDuration();
    // The view's texts first: a view that appears reads them at once.
    const QString view = std::visit(
        [this, duration](const auto& shown) -> QString {
            using Case = std::decay_t<decltype(shown)>;
            if constexpr (std::is_same_v<Case, WorkoutSessionState::showPhase>) {
                assign(phase_, WorkoutPhaseView::of(shown), &WorkoutSessionModel::phaseChanged);
                return QStringLiteral("phase");
            } else if constexpr (std::is_same_v<Case, WorkoutSessionState::comingUp>) {
                assign(comingUp_, WorkoutComingUpView::of(shown), &WorkoutSessionModel::comingUpChanged);
                return QStringLiteral("comingUp");
            } else if constexpr (std::is_same_v<Case, WorkoutSessionState::showExercise>) {
                assign(exercise_, WorkoutExerciseView::of(shown, duration), &WorkoutSessionModel::exerciseChanged);
                return QStringLiteral("exercise");
            } else if constexpr (std::is_same_v<Case, WorkoutSessionState::sessionComplete>) {
                assign(complete_, WorkoutCompleteView::of(shown), &WorkoutSessionModel::completeChanged);
                return QStringLiteral("complete");
            } else {
                // Touches none of the texts, so the last ones stay in place and only the view name
                // changes.
                return QStringLiteral("unavailable");
            }
        },
        state.value);
    assign(view_, view, &WorkoutSessionModel::viewChanged);
}

void WorkoutSessionModel::phaseBack() {
    const auto* phase = state_.as<WorkoutSessionState::showPhase>();
    // On block 1 the route itself is popped; from block 2 on, and in a state of another case (a
    // null pointer here), the controller steps back.
    if (phase != nullptr && phase->currentBlock == 1) {
        store().read(routerProvider)->pop();
        return;
    }
    session().setPreviousExercise();
}

void WorkoutSessionModel::phaseNext() { session().showComingUp(); }

void WorkoutSessionModel::comingUpBack() {
    const auto* coming = state_.as<WorkoutSessionState::comingUp>();
    // Copied out before the controller is called: that call may bring a new state into state_,
    // which `coming` points into, and the timer to reset below is that of the lead-in just shown.
    const int seconds = coming != nullptr ? coming->seconds : 5;
    if (coming != nullptr && coming->currentNumberExercise == 1) {
        session().showPhase();
    } else {
        session().setPreviousExercise();
    }
    // Timers are keyed by their length, so a lead-in of 10 seconds resets the timer for 10, and
    // only if there already is one.
    if (store().exists(timerControllerProvider(seconds))) {
        store().notifier(timerControllerProvider(seconds)).reset();
    }
}

void WorkoutSessionModel::comingUpNext() { session().showExercise(); }

void WorkoutSessionModel::restart() { session().restartExercise(); }

void WorkoutSessionModel::previous() {
    const auto* shown = state_.as<WorkoutSessionState::showExercise>();
    if (shown != nullptr && shown->currentNumberExercise == 1) {
        return;
    }
    session().setPreviousExercise();
}

void WorkoutSessionModel::pausePlay() { session().pausePlayExercise(); }

void WorkoutSessionModel::playPauseTimer() { session().playPauseTimer(); }

void WorkoutSessionModel::next() {
    const auto* shown = state_.as<WorkoutSessionState::showExercise>();
    // Zero moves to go marks the last slot; with 1 left there is still a slot to play.
    if (shown != nullptr && shown->movesToGo == 0) {
        session().showSuccess();
    } else {
        session().setNextExercise();
    }
}

void WorkoutSessionModel::leaveModule() { exitSDK(store()); }

}  // namespace kinora::qt
