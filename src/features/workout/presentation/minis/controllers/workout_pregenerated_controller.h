#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "core/store/providers.h"
#include "features/workout/domain/workout_template.h"
#include "features/workout/presentation/minis/controllers/workout_pregenerated_state.h"

namespace kinora {

/// The ready-made workouts: the recommended ones and the host's categories filled with the
/// templates whose tags match (exactly, letter case included), or every template when the host
/// defines no category. Loads again on every entry and with every configuration the host sends.
class WorkoutPregeneratedController : public AsyncNotifier<WorkoutPregeneratedState> {
public:
    Task<WorkoutPregeneratedState> build() override;
};

inline const AsyncNotifierProvider<WorkoutPregeneratedController>
    workoutPregeneratedControllerProvider{Lifetime::autoDispose, "workoutPregeneratedController"};

/// The host's categories as records; throws JsonReadError on an element that is not an object or
/// lacks a name.
std::vector<WorkoutCategory> readWorkoutCategories(const std::vector<nlohmann::ordered_json>& json);

/// Each category with the templates (in their order) sharing at least one tag with it; categories
/// without any are left out. A template may land in several categories.
std::vector<WorkoutCategory> fillCategories(const std::vector<WorkoutCategory>& categories,
                                            const std::vector<WorkoutTemplate>& templates);

}  // namespace kinora
