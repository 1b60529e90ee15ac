/*
 * Plain data for one entry of the user's answer history, as getUserAssessmentsValues() returns it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/record/date_time.h"
#include "core/record/record.h"

namespace kinora {

/// One answer that the user has stored.
struct UserAssessmentValue {
    std::int64_t id = 0;
    std::string userId{};
    std::int64_t kinoraUserId = 0;
    std::int64_t partnerId = 0;
    // Refers to Assessment::id, the same number that keys the answer in a submission.
    std::int64_t assessmentId = 0;
    // Optional, and the one entry below without the required mark, so code that reads it must
    // handle an answer without a value.
    std::optional<std::string> value{};
    DateTime createdAt{};
    DateTime updatedAt{};

    KINORA_RECORD(UserAssessmentValue,
                  (id, "id", required),
                  (userId, "user_id", required),
                  (kinoraUserId, "kinora_user_id", required),
                  (partnerId, "partner_id", required),
                  (assessmentId, "assessment_id", required),
                  (value, "value"),
                  (createdAt, "created_at", required),
                  (updatedAt, "updated_at", required))
};

}  // namespace kinora
