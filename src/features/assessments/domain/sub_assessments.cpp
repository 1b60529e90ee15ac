/*
 * Works out the answering order of sub-assessments on sorted copies, leaving the given assessment
 * unchanged.
 */
#include "features/assessments/domain/sub_assessments.h"

#include <algorithm>

namespace kinora {

std::vector<Assessment> sortedSubAssessments(const Assessment& assessment) {
    std::vector<Assessment> sorted = assessment.subAssessments;
    std::ranges::stable_sort(sorted, {}, &Assessment::subAssessmentOrder);
    return sorted;
}

std::optional<Assessment> nextSubAssessment(const Assessment& primary, const Assessment& current) {
    const std::vector<Assessment> sorted = sortedSubAssessments(primary);
    const auto found = std::ranges::find(sorted, current.id, &Assessment::id);
    // One that is not among them counts as standing before the first.
    const auto next = found == sorted.end() ? sorted.begin() : std::next(found);
    // With sorted ids 4, 9, 2, a current id of 9 gives 2, 2 gives none, and an unknown 7 gives 4.
    // An empty list also ends here.
    if (next == sorted.end()) {
        return std::nullopt;
    }
    return *next;
}

}  // namespace kinora
