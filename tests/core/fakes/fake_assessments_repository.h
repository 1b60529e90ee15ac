/*
 * Answers assessment calls from public fields that a test fills, and keeps a record of what was
 * asked. Each call logs itself, waits on the given loop, then lets the failure script throw before
 * it gives its answer. Stored answers are read only after the wait, so a test can still change
 * them while a call is under way.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/async/delay.h"
#include "core/async/event_loop.h"
#include "features/assessments/data/assessments_repository.h"
#include "scripted_failures.h"

namespace kinora::fakes {

/// An assessments backend in virtual time: every call takes one second, then answers what the
/// test set up, or fails with the given text. It records the calls in the order they started.
class FakeAssessmentsRepository final : public IAssessmentsRepository, public ScriptedFailures {
public:
    // The defaulted comparison lets a test compare whole submissions; a missing right value
    // differs from an empty one.
    struct Submission {
        std::string userId;
        std::int64_t assessmentId = 0;
        std::string value;
        std::optional<std::string> rightValue;
        bool isBilateral = false;
        bool operator==(const Submission&) const = default;
    };

    explicit FakeAssessmentsRepository(EventLoop& loop) : loop_(loop) {}

    Task<std::vector<Assessment>> getAssessments() override {
        // Logged before the wait, so calls that are still waiting or fail later are listed too.
        calls.push_back("getAssessments");
        co_await delayFor(loop_, std::chrono::seconds(1));
        failIfAsked("getAssessments");
        co_return assessments;
    }
    Task<Assessment> getAssessment(std::int64_t id) override {
        calls.push_back("getAssessment " + std::to_string(id));
        co_await delayFor(loop_, std::chrono::seconds(1));
        failIfAsked("getAssessment");
        // Looks only in `single`, not in `assessments`, so a test that needs both the list and one
        // entry must fill both.
        const auto found = single.find(id);
        // An id that was not set up fails like a backend that does not know it, even when no
        // failure was asked for.
        if (found == single.end()) {
            throw BackendError("Not found");
        }
        co_return found->second;
    }
    Task<std::vector<UserAssessmentValue>> getUserAssessmentsValues(std::string userId) override {
        calls.push_back("getUserAssessmentsValues " + userId);
        co_await delayFor(loop_, std::chrono::seconds(1));
        failIfAsked("getUserAssessmentsValues");
        // The same list goes to whichever user asks; the user id shows up only in the call log.
        co_return answers;
    }
    Task<bool> submitAssessmentValue(std::string userId, std::int64_t assessmentId, std::string value,
                                     std::optional<std::string> rightValue, bool isBilateral) override {
        calls.push_back("submitAssessmentValue");
        // Stored before the failure check, so a submission that then fails is still recorded. The
        // call log has only the method's name, and the values are kept here.
        submissions.push_back({std::move(userId), assessmentId, std::move(value), std::move(rightValue),
                               isBilateral});
        co_await delayFor(loop_, std::chrono::seconds(1));
        failIfAsked("submitAssessmentValue");
        co_return true;
    }

    std::vector<Assessment> assessments;
    std::map<std::int64_t, Assessment> single;
    std::vector<UserAssessmentValue> answers;
    std::vector<Submission> submissions;

private:
    // Held by reference, so the loop must outlive this object and the calls still waiting on it.
    EventLoop& loop_;
};

}  // namespace kinora::fakes
