#pragma once

#include <vector>

#include "common/offline/offline_prefetch.h"
#include "core/store/providers.h"
#include "features/workout/domain/workout.h"

namespace kinora {

/// The media a session of `workout` needs, one group per slot in playing order: the exercise's
/// video, spoken name, form tips and overview picture.
std::vector<PrefetchGroup> workoutSessionMedia(const Workout& workout);

/// Gets the loaded workout's session ready to play offline: as soon as the overview holds the
/// workout, its media are fetched ahead into the cache, in playing order and behind whatever is
/// on screen, and pinned there while the overview or the session lives. Its state says how many
/// exercises are ready.
class SessionPrefetchController : public OfflinePrefetchNotifier {
public:
    OfflineReadiness build() override;
};

inline const NotifierProvider<SessionPrefetchController> sessionPrefetchControllerProvider{
    Lifetime::autoDispose, "sessionPrefetchController"};

}  // namespace kinora
