#include "features/assessments/presentation/controllers/assessment_preview_screen_controller.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "features/assessments/data/assessments_repository.h"
#include "features/assessments/domain/sub_assessments.h"
#include "features/assessments/presentation/controllers/assessments_list_controller.h"

namespace kinora {

namespace {

/// The entry after `assessment` in `list`; the first entry when `assessment` is not listed.
std::optional<Assessment> followingInList(const std::vector<Assessment>& list,
                                          const Assessment& assessment) {
    const auto found = std::ranges::find(list, assessment.id, &Assessment::id);
    const std::size_t next = found == list.end() ? 0 : static_cast<std::size_t>(found - list.begin()) + 1;
    if (next < list.size()) {
        return list[next];
    }
    return std::nullopt;
}

}  // namespace

Task<InitialAssessmentsConfirm> AssessmentPreviewScreenController::build() {
    const auto repository = ref().read(assessmentRepositoryProvider);
    const Assessment fetched = co_await repository->getAssessment(assessmentId_);

    InitialAssessmentsConfirm confirm;
    if (std::vector<Assessment> subAssessments = sortedSubAssessments(fetched); !subAssessments.empty()) {
        confirm.assessment = std::move(subAssessments.front());
        confirm.primaryAssessment = fetched;
    } else {
        confirm.assessment = fetched;
    }

    // The list is only looked at, never loaded from here: a list nobody has opened counts as none.
    if (ref().store().exists(assessmentsListControllerProvider)) {
        const auto list = ref().read(assessmentsListControllerProvider);
        if (list.hasError()) {
            std::rethrow_exception(list.error());
        }
        if (list.hasData()) {
            confirm.nextAssessment = followingInList(list.value(), fetched);
        }
    }
    co_return confirm;
}

}  // namespace kinora
