#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/async/local_clock.h"
#include "core/record/date_time.h"
#include "core/record/record.h"

namespace kinora {


/// One possible answer of an assessment.
struct AvailableAssessmentValue {
    std::int64_t id = 0;
    std::string description{};
    std::int64_t assessmentId = 0;
    /// The text that is submitted when this answer is chosen.
    std::string value{};
    std::optional<std::string> assessmentValueImage{};
    DateTime createdAt{};
    DateTime updatedAt{};

    /// An answer with no identity and empty texts ("" for the image too), created and updated
    /// now: the slider inputs build their value from it, replacing only `value`.
    static AvailableAssessmentValue blank(const LocalClock& localNow) {
        AvailableAssessmentValue blankValue{.assessmentValueImage = ""};
        blankValue.createdAt = localNow();
        blankValue.updatedAt = localNow();
        return blankValue;
    }

    KINORA_RECORD(AvailableAssessmentValue,
                  (id, "id", required),
                  (description, "description", required),
                  (assessmentId, "assessment_id", required),
                  (value, "value", required),
                  (assessmentValueImage, "assessment_value_image"),
                  (createdAt, "created_at", required),
                  (updatedAt, "updated_at", required))
};

}  // namespace kinora
