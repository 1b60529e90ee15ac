#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/store/providers.h"
#include "features/workout/domain/template_attributes.h"
#include "features/workout/domain/workout.h"
#include "features/workout/domain/workout_template.h"
#include "ports/http_client.h"

namespace kinora {

/// The backend's workout endpoints.
class IWorkoutRepository {
public:
    virtual ~IWorkoutRepository() = default;

    /// The ready-made workouts having the tag(s) `tags`; all of them without.
    virtual Task<std::vector<WorkoutTemplate>> getPregeneratedWorkouts(
        std::optional<std::string> tags = std::nullopt) = 0;
    /// Has the backend generate the workout of a template for the user.
    virtual Task<Workout> getWorkout(std::string userId, std::int64_t templateId) = 0;
    /// Has the backend generate a workout from the session builder's answers, sent as query
    /// parameters in the given order.
    virtual Task<Workout> getWorkoutFromAttributes(QueryParameters query) = 0;
    virtual Task<TemplateAttributes> fetchTemplateAttributes() = 0;
    virtual Task<std::vector<Equipment>> fetchEquipment() = 0;
};

class WorkoutRepository final : public IWorkoutRepository {
public:
    explicit WorkoutRepository(Store& store) : store_(store) {}

    Task<std::vector<WorkoutTemplate>> getPregeneratedWorkouts(
        std::optional<std::string> tags) override;
    Task<Workout> getWorkout(std::string userId, std::int64_t templateId) override;
    Task<Workout> getWorkoutFromAttributes(QueryParameters query) override;
    Task<TemplateAttributes> fetchTemplateAttributes() override;
    Task<std::vector<Equipment>> fetchEquipment() override;

private:
    Store& store_;
};

inline const Provider<std::shared_ptr<IWorkoutRepository>> workoutRepositoryProvider{
    [](Ref& ref) -> std::shared_ptr<IWorkoutRepository> {
        return std::make_shared<WorkoutRepository>(ref.store());
    },
    Lifetime::keepAlive, "workoutRepository"};

}  // namespace kinora
