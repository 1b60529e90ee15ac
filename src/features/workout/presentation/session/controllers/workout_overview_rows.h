#pragma once

#include <string>
#include <vector>

#include "core/record/record.h"
#include "features/workout/domain/workout.h"

namespace kinora {

/// One row of the overview's exercise list: a block's heading, or one exercise of the block
/// above it. The list is flat so that the view makes rows only for what is in view, however
/// many blocks and exercises the workout holds.
struct WorkoutOverviewRow {
    bool heading = false;
    /// The heading's block name (the view upper-cases it); "" on an exercise row.
    std::string blockName{};
    std::string exerciseName{};
    std::string imageUrl{};
    std::string videoUrl{};

    KINORA_RECORD(WorkoutOverviewRow,
                  (heading, "heading"),
                  (blockName, "block_name"),
                  (exerciseName, "exercise_name"),
                  (imageUrl, "image_url"),
                  (videoUrl, "video_url"))
};

/// Each block's heading followed by its exercises, in the workout's order.
std::vector<WorkoutOverviewRow> workoutOverviewRows(const Workout& workout);

}  // namespace kinora
