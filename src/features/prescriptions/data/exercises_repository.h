#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/store/providers.h"
#include "features/prescriptions/domain/body_segment_exercise.h"

namespace kinora {

/// The backend's prescription endpoint.
class IExercisesRepository {
public:
    virtual ~IExercisesRepository() = default;

    /// The user's body segments with the exercises prescribed for each (none needing equipment),
    /// in the backend's order; empty when the backend has none.
    virtual Task<std::vector<BodySegmentExercise>> getUserBodySegmentExercises(
        std::string userId) = 0;
};

class ExercisesRepository final : public IExercisesRepository {
public:
    explicit ExercisesRepository(Store& store) : store_(store) {}

    Task<std::vector<BodySegmentExercise>> getUserBodySegmentExercises(std::string userId) override;

private:
    Store& store_;
};

inline const Provider<std::shared_ptr<IExercisesRepository>> exercisesRepositoryProvider{
    [](Ref& ref) -> std::shared_ptr<IExercisesRepository> {
        return std::make_shared<ExercisesRepository>(ref.store());
    },
    Lifetime::keepAlive, "exercisesRepository"};

}  // namespace kinora
