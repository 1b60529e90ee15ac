#pragma once

#include <cstdint>

#include "core/store/providers.h"
#include "features/assessments/domain/initial_assessments_confirm.h"

namespace kinora {

/// The preview of one assessment (the key): fetched afresh on every visit, resolved to its first
/// sub-assessment when it has any, with the assessment that follows it in the list.
class AssessmentPreviewScreenController : public AsyncNotifier<InitialAssessmentsConfirm> {
public:
    explicit AssessmentPreviewScreenController(std::int64_t assessmentId)
        : assessmentId_(assessmentId) {}

    Task<InitialAssessmentsConfirm> build() override;

private:
    std::int64_t assessmentId_;
};

inline const AsyncNotifierProviderFamily<AssessmentPreviewScreenController, std::int64_t>
    assessmentPreviewScreenControllerProvider{Lifetime::autoDispose,
                                              "assessmentPreviewScreenController"};

}  // namespace kinora
