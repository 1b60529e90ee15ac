#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/async/delay.h"
#include "core/async/event_loop.h"
#include "features/workout/data/workout_repository.h"
#include "scripted_failures.h"

namespace kinora::fakes {

/// A workout backend in virtual time: every call takes one second, then answers what the test
/// set up, or fails with the given text. It records the calls in the order they started.
class FakeWorkoutRepository final : public IWorkoutRepository, public ScriptedFailures {
public:
    explicit FakeWorkoutRepository(EventLoop& loop) : loop_(loop) {}

    Task<std::vector<WorkoutTemplate>> getPregeneratedWorkouts(std::optional<std::string> tags) override {
        calls.push_back("getPregeneratedWorkouts " + tags.value_or(""));
        co_await delayFor(loop_, std::chrono::seconds(1));
        failIfAsked("getPregeneratedWorkouts");
        co_return tags ? recommended : templates;
    }
    Task<Workout> getWorkout(std::string userId, std::int64_t templateId) override {
        calls.push_back("getWorkout " + userId + " " + std::to_string(templateId));
        co_await delayFor(loop_, std::chrono::seconds(1));
        failIfAsked("getWorkout");
        co_return workout;
    }
    Task<Workout> getWorkoutFromAttributes(QueryParameters query) override {
        std::string call = "getWorkoutFromAttributes";
        for (const auto& [key, value] : query) {
            call += " " + key + "=" + value;
        }
        calls.push_back(call);
        co_await delayFor(loop_, std::chrono::seconds(1));
        failIfAsked("getWorkoutFromAttributes");
        co_return workout;
    }
    Task<TemplateAttributes> fetchTemplateAttributes() override {
        calls.push_back("fetchTemplateAttributes");
        co_await delayFor(loop_, std::chrono::seconds(1));
        failIfAsked("fetchTemplateAttributes");
        co_return attributes;
    }
    Task<std::vector<Equipment>> fetchEquipment() override {
        calls.push_back("fetchEquipment");
        co_await delayFor(loop_, std::chrono::seconds(1));
        failIfAsked("fetchEquipment");
        co_return equipment;
    }

    /// Every template (asked without tags) and the recommended ones (asked with tags).
    std::vector<WorkoutTemplate> templates;
    std::vector<WorkoutTemplate> recommended;
    Workout workout;
    TemplateAttributes attributes;
    std::vector<Equipment> equipment;

private:
    EventLoop& loop_;
};

}  // namespace kinora::fakes
