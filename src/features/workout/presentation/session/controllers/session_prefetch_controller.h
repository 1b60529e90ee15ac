#pragma once

#include <memory>
#include <vector>

#include "common/offline/media_prefetch.h"
#include "common/offline/offline_readiness.h"
#include "core/store/providers.h"
#include "features/workout/domain/workout.h"

namespace kinora {

/// The media a session of `workout` needs, one group per distinct exercise in the order the
/// session first plays it: its video, spoken name, form tips and overview picture.
std::vector<PrefetchGroup> workoutSessionMedia(const Workout& workout);

/// Gets the loaded workout's session ready to play offline: as soon as the overview holds the
/// workout, its media are fetched ahead into the cache, in playing order and behind whatever is
/// on screen, and pinned there while the overview or the session lives. Its state says how many
/// exercises are ready.
class SessionPrefetchController : public Notifier<OfflineReadiness> {
public:
    OfflineReadiness build() override;

private:
    void show(const MediaPrefetch::Progress& progress);

    std::unique_ptr<MediaPrefetch> prefetch_;
};

inline const NotifierProvider<SessionPrefetchController> sessionPrefetchControllerProvider{
    Lifetime::autoDispose, "sessionPrefetchController"};

}  // namespace kinora
