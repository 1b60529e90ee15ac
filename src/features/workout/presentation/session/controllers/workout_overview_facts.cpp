/*
 * Builds the overview's display texts from the workout body, using the caller's translation
 * function for the patterns and the equipment list.
 */
#include "features/workout/presentation/session/controllers/workout_overview_facts.h"

#include "utils/text_helpers.h"

namespace kinora {

// `exerciseCount` is shown as passed and not checked against the workout's blocks.
WorkoutOverviewFacts workoutOverviewFacts(const Workout& workout, std::int64_t exerciseCount,
                                          const Translate& translation) {
    const WorkoutTemplateBody& body = workout.workoutTemplateBody;
    const std::string minutes = toTotalMinutesFormat(body.workoutDuration);
    const std::string count = std::to_string(exerciseCount);
    // The number goes in after translation, so each language can place it freely: 12 with the
    // untranslated pattern reads "12 exercises". Area, modality and description pass through
    // unchanged.
    return WorkoutOverviewFacts{
        .areaOfBody = body.workoutAreaOfBody,
        .title = toTitleCase(body.workoutName),
        .duration = withArguments(
            translation("WorkoutOverviewFacts", KINORA_TR_NOOP("WorkoutOverviewFacts", "%1 minutes")),
            {minutes}),
        .exercises =
            withArguments(translation("WorkoutOverviewFacts",
                                    KINORA_TR_NOOP("WorkoutOverviewFacts", "%1 exercises")),
                          {count}),
        .modality = body.workoutModality,
        .equipment = addBreakLinesToList(body.requiredEquipmentLabels, translation),
        .description = body.workoutDescription,
    };
}

}  // namespace kinora
