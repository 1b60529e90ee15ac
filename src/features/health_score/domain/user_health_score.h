#pragma once

#include <cstdint>

#include "core/record/record.h"

namespace kinora {

/// The "result" of the score call: the user's movement health score, 0 when the backend has none.
struct UserHealthScore {
    std::int64_t movementHealthScore = 0;

    KINORA_RECORD(UserHealthScore, (movementHealthScore, "movement_health_score"))
};

}  // namespace kinora
