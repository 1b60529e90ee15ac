/*
 * Turns session states into plain values that the views can show directly. Each `of` reads one
 * state case, converts its strings to `QString` and puts the fixed words into the current
 * language; nothing is kept between calls. A language change therefore reaches these texts only
 * when they are built again.
 */
#include "features/workout/presentation/session/qt/workout_session_views.h"

#include <QCoreApplication>

#include "utils/text_helpers.h"

namespace kinora::qt {

namespace {
QString text(const std::string& value) { return QString::fromStdString(value); }
// The context given here must match the one in the `QT_TRANSLATE_NOOP` marks below. The marks only
// make the literals known to the translation tools and return them unchanged; the lookup happens
// in this call.
QString inLanguage(const char* source) { return QCoreApplication::translate("WorkoutSessionViews", source); }
}  // namespace

WorkoutPhaseView WorkoutPhaseView::of(const WorkoutSessionState::showPhase& phase) {
    // Each `arg` fills the lowest-numbered marker left, so the order of the calls matters: block 2
    // of 4 gives "Phase 2 / 4". Without a block the name is empty.
    return {
        .seconds = phase.seconds,
        .phase = inLanguage(QT_TRANSLATE_NOOP("WorkoutSessionViews", "Phase %1 / %2")).arg(phase.currentBlock).arg(phase.totalBlocks),
        .blockName = phase.block ? text(toTitleCase(phase.block->blockName)) : QString(),
    };
}

WorkoutComingUpView WorkoutComingUpView::of(const WorkoutSessionState::comingUp& coming) {
    const ExerciseData& exercise = coming.workoutExercise.exerciseData;
    // The label depends on the coming slot's own `rest`: 0 gives "get ready", 15 gives "take a
    // rest".
    return {
        .seconds = coming.seconds,
        .label = coming.workoutExercise.rest < 1 ? inLanguage(QT_TRANSLATE_NOOP("WorkoutSessionViews", "get ready"))
                                                 : inLanguage(QT_TRANSLATE_NOOP("WorkoutSessionViews", "take a rest")),
        .exerciseName = text(exercise.name),
        .videoUrl = text(exercise.exerciseVideoUrl),
    };
}

// The duration is passed in, as the state has no field for it. Slot 2 of 5 has 3 moves to go and
// reads "Move 2 of 5"; slot 5 has 0 and reads "Last move". In a workout of one slot, `firstSlot`
// and "Last move" apply together.
WorkoutExerciseView WorkoutExerciseView::of(const WorkoutSessionState::showExercise& shown, int duration) {
    const ExerciseData& exercise = shown.workoutExercise.exerciseData;
    QStringList instructions;
    for (const std::string& cue : getExerciseCues(exercise)) {
        instructions.push_back(text(cue));
    }
    return {
        .exerciseName = text(exercise.name),
        .videoUrl = text(exercise.exerciseVideoUrl),
        .duration = duration,
        .blockName = text(shown.currentBlocName),
        .modality = text(shown.workout.workoutTemplateBody.workoutModality),
        .move = shown.movesToGo == 0
                    ? inLanguage(QT_TRANSLATE_NOOP("WorkoutSessionViews", "Last move"))
                    : inLanguage(QT_TRANSLATE_NOOP("WorkoutSessionViews", "Move %1 of %2"))
                          .arg(shown.currentNumberExercise)
                          .arg(shown.totalExercises),
        .firstSlot = shown.currentNumberExercise == 1,
        .instructions = std::move(instructions),
    };
}

WorkoutCompleteView WorkoutCompleteView::of(const WorkoutSessionState::sessionComplete& complete) {
    const WorkoutTemplateBody& body = complete.workout.workoutTemplateBody;
    // Translates the title itself but takes the value as finished text, so a value with words in
    // it, such as the minutes, must be translated by the caller.
    const auto row = [](const char* icon, const char* title, QString value) {
        return WorkoutCompleteRow{QString::fromLatin1(icon), inLanguage(title), std::move(value)};
    };
    return {
        .workoutName = text(body.workoutName),
        .rows = {row("assets/clock_icon.svg", QT_TRANSLATE_NOOP("WorkoutSessionViews", "Time"),
                     inLanguage(QT_TRANSLATE_NOOP("WorkoutSessionViews", "%1 min"))
                         .arg(text(toTotalMinutesFormat(body.workoutDuration)))),
                 row("assets/stat_icon.svg", QT_TRANSLATE_NOOP("WorkoutSessionViews", "Exercises"),
                     QString::number(complete.totalExercises)),
                 row("assets/icon_body.svg", QT_TRANSLATE_NOOP("WorkoutSessionViews", "Body Area"),
                     text(body.workoutAreaOfBody)),
                 row("assets/type_icon.svg", QT_TRANSLATE_NOOP("WorkoutSessionViews", "Focus"),
                     text(body.workoutModality))},
    };
}

}  // namespace kinora::qt
