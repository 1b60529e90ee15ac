#pragma once

#include <cstdint>
#include <string>

#include "core/record/record.h"

namespace kinora {

/// The traffic-light status of one body segment.
struct UserBodyFlag {
    std::int64_t bodySegmentId = 0;
    /// "RED", "YELLOW" or "GREEN"; other texts are kept as they come.
    std::string status{};
    std::string label{};

    KINORA_RECORD(UserBodyFlag,
                  (bodySegmentId, "body_segment_id", required),
                  (status, "status", required),
                  (label, "label", required))
};

}  // namespace kinora
