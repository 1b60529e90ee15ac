#pragma once

#include <cstdint>
#include <string>

#include "core/record/date_time.h"
#include "core/record/record.h"

namespace kinora {

/// One coaching cue (form tip) of an exercise; workouts and prescribed exercises both carry them.
struct ExerciseCue {
    std::int64_t id = 0;
    std::int64_t exerciseId = 0;
    std::string label{};
    DateTime createdAt{};
    DateTime updatedAt{};

    KINORA_RECORD(ExerciseCue,
                  (id, "id", required),
                  (exerciseId, "exercise_id", required),
                  (label, "label", required),
                  (createdAt, "created_at", required),
                  (updatedAt, "updated_at", required))
};

}  // namespace kinora
