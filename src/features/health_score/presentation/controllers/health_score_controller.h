#pragma once

#include <vector>

#include "core/store/providers.h"
#include "features/health_score/domain/user_body_flag.h"
#include "features/health_score/presentation/controllers/health_score_state.h"

namespace kinora {

/// The user's score, then their body flags, loaded one after the other; either failing makes the
/// whole value an error. Discarded with its screen, so every visit loads again.
class HealthScoreController : public AsyncNotifier<HealthScoreState> {
public:
    /// Above this many flags only the first `kShortListLength` are shown until the user asks for all.
    static constexpr std::size_t kMaxFlagsShownInFull = 4;
    static constexpr std::size_t kShortListLength = 3;

    Task<HealthScoreState> build() override;

    /// Shows all flags of the latest load (`showAll`) or its short list. Ignored unless the value
    /// is data.
    void setList(bool showAll);

    /// The flags shown before the user asks for all of them.
    static std::vector<UserBodyFlag> shortListOf(const std::vector<UserBodyFlag>& flags);

private:
    std::vector<UserBodyFlag> allFlags_;
    std::vector<UserBodyFlag> shortList_;
};

inline const AsyncNotifierProvider<HealthScoreController> healthScoreControllerProvider{
    Lifetime::autoDispose, "healthScoreController"};

}  // namespace kinora
