#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/async/delay.h"
#include "core/async/event_loop.h"
#include "features/health_score/data/health_score_repository.h"
#include "scripted_failures.h"

namespace kinora::fakes {

/// A health score backend in virtual time: every call takes one second, then answers what the
/// test set up, or fails with the given text. It records the calls in the order they started.
class FakeHealthScoreRepository final : public IHealthScoreRepository, public ScriptedFailures {
public:
    explicit FakeHealthScoreRepository(EventLoop& loop) : loop_(loop) {}

    Task<std::int64_t> getUserHealthScore(std::string userId) override {
        calls.push_back("getUserHealthScore " + userId);
        co_await delayFor(loop_, std::chrono::seconds(1));
        failIfAsked("getUserHealthScore");
        co_return score;
    }
    Task<std::vector<UserBodyFlag>> getUserBodyFlags(std::string userId) override {
        calls.push_back("getUserBodyFlags " + userId);
        co_await delayFor(loop_, std::chrono::seconds(1));
        failIfAsked("getUserBodyFlags");
        co_return flags;
    }

    std::int64_t score = 0;
    std::vector<UserBodyFlag> flags;

private:
    EventLoop& loop_;
};

}  // namespace kinora::fakes
