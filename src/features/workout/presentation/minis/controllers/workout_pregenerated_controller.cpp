/*
 * Loads the ready-made workouts and sorts them into the host's categories. build() reads the
 * categories from the module keys, fetches the recommended templates and then the whole list, and
 * hands that list either to fillCategories() or, unsorted, to the state. The two helpers are plain
 * functions of their arguments and touch no store.
 */
#include "features/workout/presentation/minis/controllers/workout_pregenerated_controller.h"

#include <memory>
#include <optional>

#include "features/workout/data/workout_repository.h"
#include "persistence/host_message_counter.h"
#include "persistence/module_keys_manager.h"
#include "utils/text_helpers.h"

namespace kinora {

std::vector<WorkoutCategory> readWorkoutCategories(const std::vector<nlohmann::ordered_json>& json) {
    std::vector<WorkoutCategory> categories;
    categories.reserve(json.size());
    for (const nlohmann::ordered_json& element : json) {
        categories.push_back(fromJson<WorkoutCategory>(element));
    }
    return categories;
}

std::vector<WorkoutCategory> fillCategories(const std::vector<WorkoutCategory>& categories,
                                            const std::vector<WorkoutTemplate>& templates) {
    std::vector<WorkoutCategory> filled;
    for (const WorkoutCategory& category : categories) {
        std::vector<WorkoutTemplate> matching;
        for (const WorkoutTemplate& workoutTemplate : templates) {
            // One shared tag is enough: a template tagged "core" and "legs" is copied into a
            // "core" category and again into a "legs" one.
            if (elementsAppearInBothList(workoutTemplate.tags, category.tags)) {
                matching.push_back(workoutTemplate);
            }
        }
        if (!matching.empty()) {
            filled.push_back(WorkoutCategory{
                .name = category.name, .tags = category.tags, .workoutTemplates = std::move(matching)});
        }
    }
    return filled;
}

Task<WorkoutPregeneratedState> WorkoutPregeneratedController::build() {
    // The three watches stand before the first co_await, so the dependencies are registered before
    // the build can suspend.
    const auto categoriesJson = ref().watch(select(
        moduleKeysManagerProvider, [](const ModuleKeys& keys) { return keys.workoutCategories; }));
    // Every host message rebuilds the list, also one whose categories equal the last ones.
    ref().watch(hostMessageCountProvider);
    const std::shared_ptr<IWorkoutRepository> repository = ref().watch(workoutRepositoryProvider);

    const std::vector<WorkoutCategory> categories =
        readWorkoutCategories(categoriesJson.value_or(std::vector<nlohmann::ordered_json>{}));
    WorkoutPregeneratedState state;
    state.recommendedWorkouts = co_await repository->getPregeneratedWorkouts("recommended");
    std::vector<WorkoutTemplate> all = co_await repository->getPregeneratedWorkouts(std::nullopt);
    // This tests the host's categories, not the filled ones: if the host defines two and no
    // template matches either, both lists stay empty and the grid is not used instead.
    if (categories.empty()) {
        state.workouts = std::move(all);
    } else {
        state.categoriesWithWorkouts = fillCategories(categories, all);
    }
    co_return state;
}

}  // namespace kinora
