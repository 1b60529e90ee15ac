/*
 * Loads the prescribed segments of the current user and turns a tap on a tile into an open player.
 * The selection is stored first, then the overview controller that watches it is invalidated, and
 * only then is the route pushed, so the player builds from the new selection.
 */
#include "features/prescriptions/presentation/controllers/prescription_categories_controller.h"

#include <memory>
#include <string>

#include "features/prescriptions/data/exercises_repository.h"
#include "features/prescriptions/presentation/controllers/prescription_overview_controller.h"
#include "navigation/router_provider.h"
#include "navigation/routes.h"
#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"

namespace kinora {

Task<std::vector<BodySegmentExercise>> PrescriptionCategoriesController::build() {
    // Only the user id is selected, so other changes to the module keys don't reload the list.
    const std::string userId = ref().watch(
        select(moduleKeysManagerProvider, [](const ModuleKeys& keys) { return keys.userId; }));
    const std::shared_ptr<IExercisesRepository> repository = ref().watch(exercisesRepositoryProvider);
    std::vector<BodySegmentExercise> segments = co_await repository->getUserBodySegmentExercises(userId);
    // prescriptionsBarCastsShadow therefore counts filled segments only: of five received with
    // three empty, two remain and no shadow is cast.
    std::erase_if(segments, [](const BodySegmentExercise& segment) { return segment.prescribedExecises.empty(); });
    co_return segments;
}

void openPrescribedExercise(Store& store, std::int64_t bodySegmentId, std::int64_t exerciseId) {
    store.notifier(selectedPrescribedExerciseIndexProvider).select(bodySegmentId, exerciseId);
    // The same tile again is an equal selection: the player starts afresh all the same.
    store.invalidate(prescriptionOverviewControllerProvider);
    store.read(routerProvider)->push(std::string(routes::prescription.path));
    store.notifier(usageDataManagerProvider).incrementExercisesViewed();
}

}  // namespace kinora
