#include "features/workout/presentation/session/controllers/session_prefetch_controller.h"

#include <algorithm>

#include "features/workout/presentation/session/controllers/buildr_session_loading_controller.h"
#include "features/workout/presentation/session/controllers/session_slots.h"
#include "ports/not_implemented_error.h"

namespace kinora {

namespace {
OfflineReadiness readinessOf(const MediaPrefetch::Progress& progress) {
    return {.ready = progress.ready, .total = progress.total, .finished = progress.finished()};
}
}  // namespace

std::vector<PrefetchGroup> workoutSessionMedia(const Workout& workout) {
    std::vector<PrefetchGroup> groups;
    std::vector<ExerciseData> seen;
    for (const WorkoutExercise& slot : sessionSlots(workout)) {
        const ExerciseData& data = slot.exerciseData;
        if (std::ranges::find(seen, data) != seen.end()) {
            continue;
        }
        seen.push_back(data);
        groups.push_back({{data.exerciseVideoUrl, MediaKind::video},
                          {data.exerciseAudioNameUrl, MediaKind::sound},
                          {data.exerciseAudioCueUrl, MediaKind::sound},
                          {data.exerciseImageUrl, MediaKind::picture}});
    }
    return groups;
}

OfflineReadiness SessionPrefetchController::build() {
    prefetch_.reset();
    const Loadable<Workout> workout = ref().watch(buildrSessionLoadingControllerProvider);
    if (!workout.hasData()) {
        return {};
    }
    std::shared_ptr<FileCache> cache;
    try {
        cache = ref().read(fileCacheProvider);
    } catch (const NotImplementedError&) {
        return {};  // a module without a media cache has nothing to keep offline
    }
    prefetch_ = std::make_unique<MediaPrefetch>(cache, workoutSessionMedia(workout.value()));
    ref().onDispose([this] { prefetch_.reset(); });
    prefetch_->start(ref().loop(), [this](const MediaPrefetch::Progress& progress) { show(progress); });
    return readinessOf(prefetch_->progress());
}

void SessionPrefetchController::show(const MediaPrefetch::Progress& progress) { setState(readinessOf(progress)); }

}  // namespace kinora
