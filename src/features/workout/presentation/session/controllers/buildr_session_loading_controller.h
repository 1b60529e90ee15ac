#pragma once

#include <chrono>
#include <cstdint>

#include "core/store/providers.h"
#include "core/text/module_text.h"
#include "features/workout/domain/workout.h"

namespace kinora {

/// Has the backend generate the workout to play: from the chosen ready-made workout when there is
/// one, otherwise from the session builder's answers. It always takes at least
/// `kMinimumLoading`, so the loading screen never flashes, and it empties the builder's form.
/// The overview and then the player read the workout from here.
class BuildrSessionLoadingController : public AsyncNotifier<Workout> {
public:
    static constexpr std::chrono::seconds kMinimumLoading{2};
    /// What the loading screen says for every failure, on both roads.
    static constexpr const char* kFailureText =
        KINORA_TR_NOOP("BuildrSessionLoading", "Workout not found with attributes selected");

    Task<Workout> build() override;
};

inline const AsyncNotifierProvider<BuildrSessionLoadingController>
    buildrSessionLoadingControllerProvider{Lifetime::autoDispose, "buildrSessionLoadingController"};

/// The number of exercise entries over the workout's blocks (repetitions not counted); 0 unless the
/// workout is loaded.
inline const Provider<std::int64_t> totalWorkoutExercisesCountProvider{
    [](Ref& ref) -> std::int64_t {
        const auto workout = ref.watch(buildrSessionLoadingControllerProvider);
        if (!workout.hasData()) {
            return 0;
        }
        std::int64_t count = 0;
        for (const WorkoutBlock& block : workout.value().workoutTemplateBody.workoutBlocks) {
            count += static_cast<std::int64_t>(block.workoutExercises.size());
        }
        return count;
    },
    Lifetime::autoDispose, "totalWorkoutExercisesCount"};

}  // namespace kinora
