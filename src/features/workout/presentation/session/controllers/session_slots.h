#pragma once

#include <vector>

#include "features/workout/domain/workout.h"

namespace kinora {

/// The session sequence of `workout`: for every block, as many times as it repeats, a copy of each
/// of its exercises carrying the block's name, in playing order.
std::vector<WorkoutExercise> sessionSlots(const Workout& workout);

}  // namespace kinora
