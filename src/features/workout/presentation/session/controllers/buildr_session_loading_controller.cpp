#include "features/workout/presentation/session/controllers/buildr_session_loading_controller.h"

#include <memory>
#include <optional>
#include <string>

#include "core/async/delay.h"
#include "features/workout/data/workout_repository.h"
#include "features/workout/presentation/builder/controllers/buildr_session_input_controller.h"
#include "features/workout/presentation/controllers/selected_workout_id.h"
#include "persistence/module_keys_manager.h"

namespace kinora {

Task<Workout> BuildrSessionLoadingController::build() {
    const std::optional<std::int64_t> templateId = ref().watch(selectedWorkoutIdProvider);
    // Reading the builder creates it on the road from a ready-made workout; its answers then are
    // empty, and that road does not use them.
    auto& builder = ref().notifier(buildrSessionInputControllerProvider);
    QueryParameters query = builder.selected();
    const QueryParameters equipment = builder.selectedEquipment();
    const std::string userId = ref().watch(
        select(moduleKeysManagerProvider, [](const ModuleKeys& keys) { return keys.userId; }));
    const std::shared_ptr<IWorkoutRepository> repository = ref().watch(workoutRepositoryProvider);

    query.emplace_back("user_id", userId);
    query.insert(query.end(), equipment.begin(), equipment.end());

    co_await delayFor(ref().loop(), kMinimumLoading);
    // The builder's form starts empty next time, also when the request below fails.
    ref().invalidate(buildrSessionInputControllerProvider);
    ref().invalidate(validWorkoutBuildrProvider);

    if (templateId) {
        co_return co_await repository->getWorkout(userId, *templateId);
    }
    co_return co_await repository->getWorkoutFromAttributes(std::move(query));
}

}  // namespace kinora
