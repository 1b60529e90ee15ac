#include "features/workout/presentation/session/qt/workout_session_model.h"

#include <QStringList>

#include "common/timer/timer_controller.h"
#include "features/workout/presentation/session/controllers/workout_session_controller.h"
#include "navigation/router_provider.h"
#include "platform/qt/qml_value.h"
#include "services/exit.h"
#include "utils/text_helpers.h"

namespace kinora::qt {

namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

QVariantMap phaseView(const WorkoutSessionState::showPhase& phase) {
    return {
        {QStringLiteral("seconds"), phase.seconds},
        {QStringLiteral("phase"), QStringLiteral("Phase %1 / %2").arg(phase.currentBlock).arg(phase.totalBlocks)},
        {QStringLiteral("blockName"), phase.block ? text(toTitleCase(phase.block->blockName)) : QString()},
    };
}

QVariantMap comingUpView(const WorkoutSessionState::comingUp& coming) {
    const ExerciseData& exercise = coming.workoutExercise.exerciseData;
    return {
        {QStringLiteral("seconds"), coming.seconds},
        {QStringLiteral("label"), coming.workoutExercise.rest < 1 ? QStringLiteral("get ready") : QStringLiteral("take a rest")},
        {QStringLiteral("exerciseName"), text(exercise.name)},
        {QStringLiteral("videoUrl"), text(exercise.exerciseVideoUrl)},
    };
}

QVariantMap exerciseView(const WorkoutSessionState::showExercise& shown, int duration) {
    const ExerciseData& exercise = shown.workoutExercise.exerciseData;
    return {
        {QStringLiteral("exerciseName"), text(exercise.name)},
        {QStringLiteral("videoUrl"), text(exercise.exerciseVideoUrl)},
        {QStringLiteral("duration"), duration},
        {QStringLiteral("blockName"), text(shown.currentBlocName)},
        {QStringLiteral("modality"), text(shown.workout.workoutTemplateBody.workoutModality)},
        {QStringLiteral("move"), shown.movesToGo == 0 ? QStringLiteral("Last move")
                                                      : QStringLiteral("Move %1 of %2")
                                                            .arg(shown.currentNumberExercise)
                                                            .arg(shown.totalExercises)},
        {QStringLiteral("firstSlot"), shown.currentNumberExercise == 1},
        {QStringLiteral("instructions"), toQml(getExerciseCues(exercise))},
    };
}

QVariantMap completeView(const WorkoutSessionState::sessionComplete& complete) {
    const WorkoutTemplateBody& body = complete.workout.workoutTemplateBody;
    const auto row = [](const char* icon, const char* title, const QString& value) {
        return QVariantMap{{QStringLiteral("icon"), QString::fromLatin1(icon)},
                           {QStringLiteral("title"), QString::fromLatin1(title)},
                           {QStringLiteral("value"), value}};
    };
    return {
        {QStringLiteral("workoutName"), text(body.workoutName)},
        {QStringLiteral("rows"),
         QVariantList{row("assets/clock_icon.svg", "Time", text(toTotalMinutesFormat(body.workoutDuration) + " min")),
                      row("assets/stat_icon.svg", "Exercises", QString::number(complete.totalExercises)),
                      row("assets/icon_body.svg", "Body Area", text(body.workoutAreaOfBody)),
                      row("assets/type_icon.svg", "Focus", text(body.workoutModality))}},
    };
}

}  // namespace

void WorkoutSessionModel::start() {
    observe(workoutSessionControllerProvider, [this](const WorkoutSessionState& state) { show(state); });
}

WorkoutSessionController& WorkoutSessionModel::session() {
    return store().notifier(workoutSessionControllerProvider);
}

void WorkoutSessionModel::show(const WorkoutSessionState& state) {
    state_ = state;
    const int duration = session().currentDuration();
    // The view's texts first: a view that appears reads them at once.
    const QString view = std::visit(
        [this, duration](const auto& shown) -> QString {
            using Case = std::decay_t<decltype(shown)>;
            if constexpr (std::is_same_v<Case, WorkoutSessionState::showPhase>) {
                assign(phase_, phaseView(shown), &WorkoutSessionModel::phaseChanged);
                return QStringLiteral("phase");
            } else if constexpr (std::is_same_v<Case, WorkoutSessionState::comingUp>) {
                assign(comingUp_, comingUpView(shown), &WorkoutSessionModel::comingUpChanged);
                return QStringLiteral("comingUp");
            } else if constexpr (std::is_same_v<Case, WorkoutSessionState::showExercise>) {
                assign(exercise_, exerciseView(shown, duration), &WorkoutSessionModel::exerciseChanged);
                return QStringLiteral("exercise");
            } else if constexpr (std::is_same_v<Case, WorkoutSessionState::sessionComplete>) {
                assign(complete_, completeView(shown), &WorkoutSessionModel::completeChanged);
                return QStringLiteral("complete");
            } else {
                return QStringLiteral("unavailable");
            }
        },
        state.value);
    assign(view_, view, &WorkoutSessionModel::viewChanged);
}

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
    if (shown != nullptr && shown->currentNumberExercise == 1) {
        return;
    }
    session().setPreviousExercise();
}

void WorkoutSessionModel::pausePlay() { session().pausePlayExercise(); }

void WorkoutSessionModel::playPauseTimer() { session().playPauseTimer(); }

void WorkoutSessionModel::next() {
    const auto* shown = state_.as<WorkoutSessionState::showExercise>();
    if (shown != nullptr && shown->movesToGo == 0) {
        session().showSuccess();
    } else {
        session().setNextExercise();
    }
}

void WorkoutSessionModel::leaveModule() { exitSDK(store()); }

}  // namespace kinora::qt
