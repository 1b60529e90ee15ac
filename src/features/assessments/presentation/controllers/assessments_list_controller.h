#pragma once

#include <vector>

#include "core/store/providers.h"
#include "features/assessments/domain/assessment.h"

namespace kinora {

/// Every assessment that the backend offers, in its order, each marked `hasUserData` exactly when
/// the user has a stored answer for it (whatever the backend said). Reloads when the user changes.
class AssessmentsListController : public AsyncNotifier<std::vector<Assessment>> {
public:
    Task<std::vector<Assessment>> build() override;
};

inline const AsyncNotifierProvider<AssessmentsListController> assessmentsListControllerProvider{
    Lifetime::autoDispose, "assessmentsListController"};

/// How many listed assessments the user has answered; 0 unless the list is loaded (also while it
/// reloads).
inline const Provider<int> completedAssesmentCountProvider{
    [](Ref& ref) {
        const auto list = ref.watch(assessmentsListControllerProvider);
        if (!list.hasData()) {
            return 0;
        }
        int count = 0;
        for (const Assessment& assessment : list.value()) {
            count += assessment.hasUserData ? 1 : 0;
        }
        return count;
    },
    Lifetime::autoDispose, "completedAssesmentCount"};

}  // namespace kinora
