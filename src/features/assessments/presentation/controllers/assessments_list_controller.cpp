/*
 * Loads the assessments, then the user's stored answers, and marks each assessment by whether an
 * answer carries its id. The user id and the repository are both watched, so a change of either
 * runs the build again.
 */
#include "features/assessments/presentation/controllers/assessments_list_controller.h"

#include <algorithm>
#include <string>

#include "features/assessments/data/assessments_repository.h"
#include "persistence/module_keys_manager.h"

namespace kinora {

Task<std::vector<Assessment>> AssessmentsListController::build() {
    const std::string userId = ref().watch(
        select(moduleKeysManagerProvider, [](const ModuleKeys& keys) { return keys.userId; }));
    const std::shared_ptr<IAssessmentsRepository> repository =
        ref().watch(assessmentRepositoryProvider);

    std::vector<Assessment> assessments = co_await repository->getAssessments();
    const std::vector<UserAssessmentValue> answers =
        co_await repository->getUserAssessmentsValues(userId);

    for (Assessment& assessment : assessments) {
        // Overwrites the flag both ways: one that arrived as true becomes false without a matching
        // answer.
        assessment.hasUserData = std::ranges::any_of(answers, [&](const UserAssessmentValue& answer) {
            return answer.assessmentId == assessment.id;
        });
    }
    co_return assessments;
}

}  // namespace kinora
