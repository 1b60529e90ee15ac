/*
 * Translates the controller's loadable state into what the ready-made workouts screen binds to.
 * start() subscribes, onState() fills the list models and derives the status and body, and
 * openWorkout() hands a tapped template to the shared action.
 */
#include "features/workout/presentation/qt/workout_pregenerated_model.h"

#include "features/workout/presentation/controllers/workout_actions.h"
#include "features/workout/presentation/controllers/workout_pregenerated_controller.h"

namespace kinora::qt {

namespace {
WorkoutPregeneratedModel::Content contentOf(const WorkoutPregeneratedState& state) {
    switch (contentKind(state)) {
        case WorkoutPregeneratedContentKind::empty:
            return WorkoutPregeneratedModel::Empty;
        case WorkoutPregeneratedContentKind::grid:
            return WorkoutPregeneratedModel::Grid;
        case WorkoutPregeneratedContentKind::recommendedAndCategories:
            // Falls to the return after the switch, which gives this kind its value.
            break;
    }
    return WorkoutPregeneratedModel::Sections;
}
}  // namespace

void WorkoutPregeneratedModel::start() {
    observe(workoutPregeneratedControllerProvider,
            [this](const Loadable<WorkoutPregeneratedState>& state) { onState(state); });
}

void WorkoutPregeneratedModel::onState(const Loadable<WorkoutPregeneratedState>& state) {
    Status status = Loading;
    // Starts from the present body, so loading or an error changes only the status: a screen on
    // Grid keeps Grid underneath while the error is shown.
    Content content = content_;
    switch (state.shown()) {
        case LoadableView::loading:
            break;
        case LoadableView::error:
            status = Error;
            break;
        case LoadableView::data:
            status = Data;
            if (const auto* shown = state.valueOrNull()) {
                // The list models are updated before statusChanged and send their own signals, so
                // new rows appear even when neither status nor body changes.
                recommended_.setTemplates(shown->recommendedWorkouts);
                categories_.setCategories(shown->categoriesWithWorkouts);
                workouts_.setTemplates(shown->workouts);
                content = contentOf(*shown);
            }
            break;
    }
    // Status and body share one signal, so both fields are stored before it is emitted; a listener
    // never sees a new status with an old body.
    if (status != status_ || content != content_) {
        status_ = status;
        content_ = content;
        emit statusChanged();
    }
}

void WorkoutPregeneratedModel::openWorkout(qint64 templateId) {
    openPregeneratedWorkout(store(), templateId);
}

}  // namespace kinora::qt
