#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/async/delay.h"
#include "core/async/event_loop.h"
#include "core/error/backend_error.h"
#include "features/prescriptions/data/exercises_repository.h"

namespace kinora::fakes {

/// A prescriptions backend in virtual time: every call takes one second, then answers
/// `segments` or fails with `failure`. It records the users it was asked for.
class FakeExercisesRepository final : public IExercisesRepository {
public:
    explicit FakeExercisesRepository(EventLoop& loop) : loop_(loop) {}

    Task<std::vector<BodySegmentExercise>> getUserBodySegmentExercises(std::string userId) override {
        users.push_back(userId);
        co_await delayFor(loop_, std::chrono::seconds(1));
        if (failure) {
            throw BackendError(*failure);
        }
        co_return segments;
    }

    std::vector<BodySegmentExercise> segments;
    std::optional<std::string> failure;
    std::vector<std::string> users;

private:
    EventLoop& loop_;
};

}  // namespace kinora::fakes
