/*
 * Prepares the generated workout for the overview screen. The workout and its exercise count come
 * from two providers and are cached separately; a change in either runs show(), which rebuilds the
 * facts and blocks and announces them with one signal. The button only forwards to the shared
 * action.
 */
#include "features/workout/presentation/qt/buildr_session_overview_model.h"

#include "features/workout/presentation/controllers/buildr_session_loading_controller.h"
#include "features/workout/presentation/controllers/workout_actions.h"
#include "features/workout/presentation/controllers/workout_overview_facts.h"
#include "platform/qt/qml_value.h"

namespace kinora::qt {

namespace {
// Flattens the nested blocks into lists of maps, since QML reads these by key; the order of blocks
// and exercises is kept.
QVariantList blocksOf(const Workout& workout) {
    QVariantList blocks;
    for (const WorkoutBlock& block : workout.workoutTemplateBody.workoutBlocks) {
        QVariantList exercises;
        for (const WorkoutExercise& exercise : block.workoutExercises) {
            exercises.push_back(QVariantMap{
                {QStringLiteral("name"), QString::fromStdString(exercise.exerciseData.name)},
                {QStringLiteral("imageUrl"), QString::fromStdString(exercise.exerciseData.exerciseImageUrl)},
                {QStringLiteral("videoUrl"), QString::fromStdString(exercise.exerciseData.exerciseVideoUrl)},
            });
        }
        blocks.push_back(QVariantMap{{QStringLiteral("blockName"), QString::fromStdString(block.blockName)},
                                     {QStringLiteral("exercises"), exercises}});
    }
    return blocks;
}
}  // namespace

void BuildrSessionOverviewModel::start() {
    // The route opens only once a workout is held; it keeps showing the last one it had.
    observe(buildrSessionLoadingControllerProvider, [this](const Loadable<Workout>& workout) {
        // An empty workout_ differs from any workout, so the first one passes. A state without a
        // value, such as a failure, leaves the last workout on screen.
        if (const auto* held = workout.valueOrNull(); held != nullptr && workout_ != *held) {
            workout_ = *held;
            show();
        }
    });
    observe(totalWorkoutExercisesCountProvider, [this](std::int64_t count) {
        if (count != exerciseCount_) {
            // The count may come before the workout: a 12 is then stored, show() returns at once,
            // and the 12 is used when the workout arrives.
            exerciseCount_ = count;
            show();
        }
    });
}

void BuildrSessionOverviewModel::show() {
    if (!workout_) {
        return;
    }
    facts_ = toQml(workoutOverviewFacts(*workout_, exerciseCount_)).toMap();
    blocks_ = blocksOf(*workout_);
    emit workoutChanged();
}

void BuildrSessionOverviewModel::getStarted() {
    kinora::getStarted(store());
}

}  // namespace kinora::qt
