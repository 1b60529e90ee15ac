/*
 * Flattens the workout's blocks into one list in playing order.
 */
#include "features/workout/presentation/session/controllers/session_slots.h"

#include <cstdint>

namespace kinora {

std::vector<WorkoutExercise> sessionSlots(const Workout& workout) {
    std::vector<WorkoutExercise> slots;
    for (const WorkoutBlock& block : workout.workoutTemplateBody.workoutBlocks) {
        // Exercises A and B with 3 repetitions give A B A B A B; a count of zero or less adds
        // nothing.
        for (std::int64_t round = 0; round < block.numberOfRepetitions; ++round) {
            for (const WorkoutExercise& exercise : block.workoutExercises) {
                slots.push_back(copyWith(exercise, [&](WorkoutExercise& slot) { slot.blockName = block.blockName; }));
            }
        }
    }
    return slots;
}

}  // namespace kinora
