#pragma once

#include <optional>

#include "core/record/record.h"
#include "features/assessments/domain/assessment.h"

namespace kinora {

/// What the confirm screen shows: the assessment to answer now, the assessment whose
/// sub-assessments are answered in turn (if any) and the one that follows in the list (if any).
struct InitialAssessmentsConfirm {
    Assessment assessment{};
    std::optional<Assessment> primaryAssessment{};
    std::optional<Assessment> nextAssessment{};

    KINORA_RECORD(InitialAssessmentsConfirm,
                  (assessment, "assessment"),
                  (primaryAssessment, "primaryAssessment"),
                  (nextAssessment, "nextAssessment"))
};

}  // namespace kinora
