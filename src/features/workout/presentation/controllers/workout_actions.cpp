/*
 * Carries out the workout buttons' taps in two steps: first the change in the store, then the push
 * of a route, so the screen that opens already finds the new state.
 */
#include "features/workout/presentation/controllers/workout_actions.h"

#include <string>

#include "core/store/providers.h"
#include "features/workout/presentation/controllers/selected_workout_id.h"
#include "features/workout/presentation/session/controllers/buildr_session_loading_controller.h"
#include "navigation/router_provider.h"
#include "navigation/routes.h"
#include "persistence/usage_data_manager.h"

namespace kinora {

namespace {
void push(Store& store, const RouteDefinition& route) {
    store.read(routerProvider)->push(std::string(route.path));
}
}  // namespace

void openPregeneratedWorkout(Store& store, std::int64_t templateId) {
    store.notifier(selectedWorkoutIdProvider).select(templateId);
    push(store, routes::buildrSessionLoading);
}

void buildSession(Store& store) {
    // The selection provider is keepAlive, so an id chosen earlier would still be held here;
    // invalidating it brings back the nullopt of its build().
    store.invalidate(selectedWorkoutIdProvider);
    store.invalidate(buildrSessionLoadingControllerProvider);
    push(store, routes::buildrSessionLoading);
}

void getStarted(Store& store) {
    store.notifier(usageDataManagerProvider).incrementWorkoutsStarted();
    push(store, routes::workoutSession);
}

}  // namespace kinora
