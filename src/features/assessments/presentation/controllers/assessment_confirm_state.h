#pragma once

#include <optional>

#include "core/record/record.h"
#include "core/store/loadable.h"
#include "features/assessments/domain/assessment.h"
#include "features/assessments/domain/available_assessment_value.h"

namespace kinora {

/// The state of a submission: data holding nothing before any, loading while one runs, data
/// holding true after a successful one, the error after a failed one.
using AssessmentSubmission = Loadable<std::optional<bool>>;

/// The answers of one assessment while the user gives them, and the state of their submission.
struct AssessmentConfirmState {
    AssessmentSubmission value = AssessmentSubmission::data(std::nullopt);
    Assessment assessment{};
    /// Chosen in the input, not yet confirmed.
    std::optional<AvailableAssessmentValue> currentAvailableAssessmentValue{};
    /// The only answer of a one-sided assessment, the left side of a bilateral one.
    std::optional<AvailableAssessmentValue> leftAvailableAssessmentValue{};
    /// The right side of a bilateral assessment.
    std::optional<AvailableAssessmentValue> rightAvailableAssessmentValue{};

    /// Bilateral, left side confirmed, nothing else chosen: the moment to switch sides.
    bool isFirstSideConfirmed() const {
        return assessment.isBilateral && !currentAvailableAssessmentValue &&
               leftAvailableAssessmentValue && !rightAvailableAssessmentValue;
    }
    /// No answer chosen or confirmed.
    bool isEmpty() const {
        return !currentAvailableAssessmentValue && !leftAvailableAssessmentValue &&
               !rightAvailableAssessmentValue;
    }

    KINORA_RECORD(AssessmentConfirmState,
                  (value, "value"),
                  (assessment, "assessment"),
                  (currentAvailableAssessmentValue, "currentAvailableAssessmentValue"),
                  (leftAvailableAssessmentValue, "leftAvailableAssessmentValue"),
                  (rightAvailableAssessmentValue, "rightAvailableAssessmentValue"))
};

}  // namespace kinora
