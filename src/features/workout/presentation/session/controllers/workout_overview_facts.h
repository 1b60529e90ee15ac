#pragma once

#include <cstdint>
#include <string>

#include "core/record/record.h"
#include "core/text/module_text.h"
#include "features/workout/domain/workout.h"

namespace kinora {

/// The texts of the workout overview, ready to show.
struct WorkoutOverviewFacts {
    /// The body area (the view shows it upper-cased, as every heading).
    std::string areaOfBody{};
    /// The name in title case, runs of blanks reduced to one.
    std::string title{};
    /// Whole minutes of the workout's length (given in seconds) and " minutes": 1799 s shows
    /// "29 minutes".
    std::string duration{};
    /// The number of exercise entries and " exercises".
    std::string exercises{};
    std::string modality{};
    /// The equipment labels one per line, or "None".
    std::string equipment{};
    std::string description{};

    KINORA_RECORD(WorkoutOverviewFacts,
                  (areaOfBody, "area_of_body"),
                  (title, "title"),
                  (duration, "duration"),
                  (exercises, "exercises"),
                  (modality, "modality"),
                  (equipment, "equipment"),
                  (description, "description"))
};

/// The overview's texts for `workout`, with `exerciseCount` from totalWorkoutExercisesCount, the
/// module's own words in `translation`'s language.
WorkoutOverviewFacts workoutOverviewFacts(const Workout& workout, std::int64_t exerciseCount,
                                          const Translate& translation = untranslated);

}  // namespace kinora
