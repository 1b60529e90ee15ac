/*
 * Turns a workout's template body into display texts, formatting the name, length, count and
 * equipment, and copying the rest as they stand. The exercise count is passed in, so the blocks
 * are not walked here.
 */
#include "features/workout/presentation/session/controllers/workout_overview_facts.h"

#include "utils/text_helpers.h"

namespace kinora {

WorkoutOverviewFacts workoutOverviewFacts(const Workout& workout, std::int64_t exerciseCount) {
    const WorkoutTemplateBody& body = workout.workoutTemplateBody;
    return WorkoutOverviewFacts{
        .areaOfBody = body.workoutAreaOfBody,
        .title = toTitleCase(body.workoutName),
        .duration = toTotalMinutesFormat(body.workoutDuration) + " minutes",
        .exercises = std::to_string(exerciseCount) + " exercises",
        .modality = body.workoutModality,
        .equipment = addBreakLinesToList(body.requiredEquipmentLabels),
        .description = body.workoutDescription,
    };
}

}  // namespace kinora
