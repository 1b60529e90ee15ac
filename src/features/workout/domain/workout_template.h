#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/record/record.h"

namespace kinora {

/// A ready-made workout as the lists show it; its `id` is what the backend generates a playable
/// workout from.
struct WorkoutTemplate {
    std::int64_t id = 0;
    std::string name{};
    std::int64_t numExercises = 0;
    std::string linkToImage{};
    std::string modality{};
    /// Minutes.
    std::int64_t duration = 0;
    std::string areaOfBody{};
    std::vector<std::int64_t> equipmentNeeded{};
    std::vector<std::string> tags{};
    std::string description{};

    KINORA_RECORD(WorkoutTemplate,
                  (id, "id", required),
                  (name, "name", required),
                  (numExercises, "num_exercises", required),
                  (linkToImage, "link_to_image"),
                  (modality, "modality", required),
                  (duration, "duration", required),
                  (areaOfBody, "area_of_body"),
                  (equipmentNeeded, "equipment_needed"),
                  (tags, "tags"),
                  (description, "description"))
};

/// A named group of templates: those having at least one of its tags.
struct WorkoutCategory {
    std::string name{};
    std::vector<std::string> tags{};
    std::vector<WorkoutTemplate> workoutTemplates{};

    KINORA_RECORD(WorkoutCategory,
                  (name, "name", required),
                  (tags, "tags"),
                  (workoutTemplates, "workout_templates"))
};

}  // namespace kinora
