#pragma once

#include <cstdint>
#include <string>

#include "core/record/record.h"

namespace kinora {

/// What the user did during a visit, handed to the host when the module closes.
struct UsageData {
    std::int64_t assessmentsStarted = 0;
    std::int64_t assessmentsSubmitted = 0;
    std::int64_t exercisesViewed = 0;
    std::int64_t workoutsStarted = 0;
    std::int64_t workoutsCompleted = 0;

    KINORA_RECORD(UsageData, (assessmentsStarted, "assessmentsStarted"),
                  (assessmentsSubmitted, "assessmentsSubmitted"),
                  (exercisesViewed, "exercisesViewed"), (workoutsStarted, "workoutsStarted"),
                  (workoutsCompleted, "workoutsCompleted"))

    /// The counters as compact JSON text, keys in field order.
    std::string toJson() const;
};

}  // namespace kinora
