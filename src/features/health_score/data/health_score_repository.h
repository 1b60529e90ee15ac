#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/store/providers.h"
#include "features/health_score/domain/user_body_flag.h"

namespace kinora {

/// The backend's health score endpoints.
class IHealthScoreRepository {
public:
    virtual ~IHealthScoreRepository() = default;

    /// The user's movement health score; 0 when the backend has none.
    virtual Task<std::int64_t> getUserHealthScore(std::string userId) = 0;
    /// The status of each assessed body segment, in the backend's order.
    virtual Task<std::vector<UserBodyFlag>> getUserBodyFlags(std::string userId) = 0;
};

class HealthScoreRepository final : public IHealthScoreRepository {
public:
    explicit HealthScoreRepository(Store& store) : store_(store) {}

    Task<std::int64_t> getUserHealthScore(std::string userId) override;
    Task<std::vector<UserBodyFlag>> getUserBodyFlags(std::string userId) override;

private:
    Store& store_;
};

/// Discarded with its last observer, like the screen that uses it; it holds nothing but the store.
inline const Provider<std::shared_ptr<IHealthScoreRepository>> healthScoreRepositoryProvider{
    [](Ref& ref) -> std::shared_ptr<IHealthScoreRepository> {
        return std::make_shared<HealthScoreRepository>(ref.store());
    },
    Lifetime::autoDispose, "healthScoreRepository"};

}  // namespace kinora
