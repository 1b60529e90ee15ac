/*
 * Feeds the overview screen from three observed sources: the held workout, its offline readiness
 * and its exercise count. Workout and count arrive separately and are both kept as members, so
 * `showFacts` can rebuild the texts whichever of them changes.
 */
#include "features/workout/presentation/session/qt/buildr_session_overview_model.h"

#include "features/workout/presentation/controllers/workout_actions.h"
#include "features/workout/presentation/session/controllers/buildr_session_loading_controller.h"
#include "features/workout/presentation/session/controllers/session_prefetch_controller.h"
#include "features/workout/presentation/session/controllers/workout_overview_facts.h"
#include "platform/qt/module_text.h"

namespace kinora::qt {

void BuildrSessionOverviewModel::start() {
    observe(buildrSessionLoadingControllerProvider, [this](const Loadable<Workout>& workout) {
        // A reload or error without a value leaves the last workout on show, and an equal workout
        // does not reset the list rows.
        if (const auto* held = workout.valueOrNull(); held != nullptr && workout_ != *held) {
            workout_ = *held;
            rows_.setRecords(workoutOverviewRows(*held));
            showFacts();
        }
    });
    KINORA_BIND(offline, sessionPrefetchControllerProvider, &OfflineReadinessView::of);
    observe(totalWorkoutExercisesCountProvider, [this](std::int64_t count) {
        exerciseCount_ = count;
        showFacts();
    });
}

void BuildrSessionOverviewModel::showFacts() {
    // The count may arrive before a workout does; it is then only stored.
    if (!workout_) {
        return;
    }
    assign(facts_,
           WorkoutOverviewFactsView::of(
               workoutOverviewFacts(*workout_, exerciseCount_, moduleTranslation())),
           &BuildrSessionOverviewModel::factsChanged);
    // Set after the facts, so a view that waits for this flag finds the texts filled in.
    assign(hasWorkout_, true, &BuildrSessionOverviewModel::hasWorkoutChanged);
}

void BuildrSessionOverviewModel::getStarted() {
    kinora::getStarted(store());
}

}  // namespace kinora::qt
