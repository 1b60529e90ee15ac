/*
 * Flattens the workout's blocks into one row list. Blocks of two and one exercises give five rows:
 * heading, two exercises, heading, one exercise. Repetitions add no rows, and a block without
 * exercises still gets its heading.
 */
#include "features/workout/presentation/session/controllers/workout_overview_rows.h"

namespace kinora {

std::vector<WorkoutOverviewRow> workoutOverviewRows(const Workout& workout) {
    std::vector<WorkoutOverviewRow> rows;
    for (const WorkoutBlock& block : workout.workoutTemplateBody.workoutBlocks) {
        rows.push_back({.heading = true, .blockName = block.blockName});
        for (const WorkoutExercise& exercise : block.workoutExercises) {
            const ExerciseData& data = exercise.exerciseData;
            rows.push_back({.exerciseName = data.name,
                            .imageUrl = data.exerciseImageUrl,
                            .videoUrl = data.exerciseVideoUrl});
        }
    }
    return rows;
}

}  // namespace kinora
