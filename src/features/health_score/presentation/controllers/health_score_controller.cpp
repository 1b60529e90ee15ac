/*
 * Loads the score and then the flags, and keeps both the full list and its short form, so that
 * setList() can switch between them without another request. The total is counted from the full
 * list and does not change with the switch.
 */
#include "features/health_score/presentation/controllers/health_score_controller.h"

#include <cstdint>
#include <memory>
#include <string>

#include "features/health_score/data/health_score_repository.h"
#include "persistence/module_keys_manager.h"

namespace kinora {

// Four flags are returned as they are, while five are cut to the first three, so a shortened list
// hides at least two.
std::vector<UserBodyFlag> HealthScoreController::shortListOf(const std::vector<UserBodyFlag>& flags) {
    if (flags.size() <= kMaxFlagsShownInFull) {
        return flags;
    }
    return {flags.begin(), flags.begin() + kShortListLength};
}

Task<HealthScoreState> HealthScoreController::build() {
    // Only the user id is selected, so changes to other module keys do not cause a new load.
    const std::string userId = ref().watch(
        select(moduleKeysManagerProvider, [](const ModuleKeys& keys) { return keys.userId; }));
    const std::shared_ptr<IHealthScoreRepository> repository =
        ref().watch(healthScoreRepositoryProvider);

    const std::int64_t score = co_await repository->getUserHealthScore(userId);
    std::vector<UserBodyFlag> flags = co_await repository->getUserBodyFlags(userId);

    // The short list must be copied before flags is moved from on the next step.
    shortList_ = shortListOf(flags);
    allFlags_ = std::move(flags);
    co_return HealthScoreState{.score = score,
                               .userBodyFlags = shortList_,
                               .totalBodyFlags = static_cast<std::int64_t>(allFlags_.size())};
}

void HealthScoreController::setList(bool showAll) {
    if (!state().hasData()) {
        return;
    }
    setState(Loadable<HealthScoreState>::data(copyWith(state().value(), [&](HealthScoreState& next) {
        next.userBodyFlags = showAll ? allFlags_ : shortList_;
    })));
}

}  // namespace kinora
