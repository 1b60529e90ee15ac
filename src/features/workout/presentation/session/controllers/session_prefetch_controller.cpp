/*
 * Lists the media of a workout slot by slot and hands them to the inherited prefetch once the
 * workout is loaded.
 */
#include "features/workout/presentation/session/controllers/session_prefetch_controller.h"

#include "features/workout/presentation/session/controllers/buildr_session_loading_controller.h"
#include "features/workout/presentation/session/controllers/session_slots.h"

namespace kinora {

std::vector<PrefetchGroup> workoutSessionMedia(const Workout& workout) {
    std::vector<PrefetchGroup> groups;
    // Goes over slots, not distinct exercises: a block of 2 exercises repeated 3 times gives 6
    // groups, with the same URLs recurring.
    for (const WorkoutExercise& slot : sessionSlots(workout)) {
        const ExerciseData& data = slot.exerciseData;
        groups.push_back({{data.exerciseVideoUrl, MediaKind::video},
                          {data.exerciseAudioNameUrl, MediaKind::sound},
                          {data.exerciseAudioCueUrl, MediaKind::sound},
                          {data.exerciseImageUrl, MediaKind::picture}});
    }
    return groups;
}

OfflineReadiness SessionPrefetchController::build() {
    forget();
    const Loadable<Workout> workout = ref().watch(buildrSessionLoadingControllerProvider);
    // Watching the loading controller reruns this build when the workout arrives; until then the
    // readiness is a default one.
    return workout.hasData() ? prefetch(workoutSessionMedia(workout.value())) : OfflineReadiness{};
}

}  // namespace kinora
