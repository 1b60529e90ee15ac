/*
 * Feeds the ready-made workouts screen from the controller's state: start() subscribes, and with
 * every state shown the three list models and the choice of body are brought up to date together.
 * Taps go the other way, through openWorkout() to the shared action.
 */
#include "features/workout/presentation/minis/qt/workout_pregenerated_model.h"

#include "features/workout/presentation/controllers/workout_actions.h"
#include "features/workout/presentation/minis/controllers/workout_pregenerated_controller.h"

namespace kinora::qt {

namespace {
WorkoutPregeneratedModel::Content contentOf(const WorkoutPregeneratedState& state) {
    switch (contentKind(state)) {
        case WorkoutPregeneratedContentKind::empty:
            return WorkoutPregeneratedModel::Empty;
        case WorkoutPregeneratedContentKind::grid:
            return WorkoutPregeneratedModel::Grid;
        case WorkoutPregeneratedContentKind::recommendedAndCategories:
            // Leaves the switch for the return below, so the function ends in a value for this
            // kind too.
            break;
    }
    return WorkoutPregeneratedModel::Sections;
}
}  // namespace

void WorkoutPregeneratedModel::start() {
    observe(workoutPregeneratedControllerProvider, [this](const Loadable<WorkoutPregeneratedState>& value) {
        show(value, [this](const WorkoutPregeneratedState& state) {
            recommended_.setRecords(state.recommendedWorkouts);
            categories_.setRecords(state.categoriesWithWorkouts);
            workouts_.setRecords(state.workouts);
            // Set after the lists, so a view that switches its body on contentChanged finds the
            // rows already there.
            assign(content_, contentOf(state), &WorkoutPregeneratedModel::contentChanged);
        });
    });
}

void WorkoutPregeneratedModel::openWorkout(qint64 templateId) {
    openPregeneratedWorkout(store(), templateId);
}

}  // namespace kinora::qt
