#pragma once

#include <cstdint>
#include <vector>

#include "core/record/record.h"
#include "features/health_score/domain/user_body_flag.h"

namespace kinora {

/// What the health score screen shows: the score, the flags on screen now (the short or the full
/// list) and how many flags the backend returned.
struct HealthScoreState {
    std::int64_t score = 0;
    std::vector<UserBodyFlag> userBodyFlags{};
    std::int64_t totalBodyFlags = 0;

    KINORA_RECORD(HealthScoreState,
                  (score, "score"),
                  (userBodyFlags, "userBodyFlags"),
                  (totalBodyFlags, "totalBodyFlags"))
};

}  // namespace kinora
