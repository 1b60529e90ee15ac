#pragma once

#include <vector>

#include "core/record/record.h"
#include "features/workout/domain/workout_template.h"

namespace kinora {

/// What the ready-made workouts screen shows.
struct WorkoutPregeneratedState {
    /// The backend's templates for the tag "recommended", in its order.
    std::vector<WorkoutTemplate> recommendedWorkouts{};
    /// The host's categories that matched at least one template, in the host's order.
    std::vector<WorkoutCategory> categoriesWithWorkouts{};
    /// Every template, when the host defines no category; empty otherwise.
    std::vector<WorkoutTemplate> workouts{};

    KINORA_RECORD(WorkoutPregeneratedState,
                  (recommendedWorkouts, "recommended_workouts"),
                  (categoriesWithWorkouts, "categories_with_workouts"),
                  (workouts, "workouts"))
};

/// Which of its three bodies the screen shows.
enum class WorkoutPregeneratedContentKind { empty, grid, recommendedAndCategories };

/// Empty when all three lists are; the grid when there are templates without categories;
/// otherwise the recommended section (its heading even when it has no item) and the categories.
inline WorkoutPregeneratedContentKind contentKind(const WorkoutPregeneratedState& state) {
    if (state.recommendedWorkouts.empty() && state.categoriesWithWorkouts.empty() &&
        state.workouts.empty()) {
        return WorkoutPregeneratedContentKind::empty;
    }
    if (!state.workouts.empty()) {
        return WorkoutPregeneratedContentKind::grid;
    }
    return WorkoutPregeneratedContentKind::recommendedAndCategories;
}

}  // namespace kinora
