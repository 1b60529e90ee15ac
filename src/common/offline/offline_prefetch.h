#pragma once

#include <memory>
#include <vector>

#include "common/offline/media_prefetch.h"
#include "common/offline/offline_readiness.h"
#include "core/store/providers.h"

namespace kinora {

/// What a prefetch's progress means to a person.
OfflineReadiness readinessOf(const MediaPrefetch::Progress& progress);

/// A holder that gets a player's media ready offline: its build names the media (`prefetch`),
/// which are then fetched ahead through the module's file cache (`fileCacheProvider`) and pinned
/// until the next build or the holder's end; its state follows the fetching.
class OfflinePrefetchNotifier : public Notifier<OfflineReadiness> {
protected:
    /// Drops the media of the build before; call first in every build.
    void forget() { prefetch_.reset(); }
    /// Starts on `groups`; the state to begin with. Nothing when no cache is installed: then
    /// there is nothing to keep offline.
    OfflineReadiness prefetch(std::vector<PrefetchGroup> groups);

private:
    std::unique_ptr<MediaPrefetch> prefetch_;
};

}  // namespace kinora
