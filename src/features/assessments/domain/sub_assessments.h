#pragma once

#include <optional>
#include <vector>

#include "features/assessments/domain/assessment.h"

namespace kinora {

/// A copy of `assessment`'s sub-assessments in answering order (by `subAssessmentOrder`,
/// ascending; equal orders keep the backend's order).
std::vector<Assessment> sortedSubAssessments(const Assessment& assessment);

/// The sub-assessment of `primary` that follows `current` in answering order; none when
/// `current` is the last one; the first one when `current` is not one of them.
std::optional<Assessment> nextSubAssessment(const Assessment& primary, const Assessment& current);

}  // namespace kinora
