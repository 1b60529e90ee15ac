/*
 * Ties a MediaPrefetch to a notifier's build: the returned state counts what is cached already,
 * and later progress arrives through setState.
 */
#include "common/offline/offline_prefetch.h"

#include <utility>

#include "ports/not_implemented_error.h"

namespace kinora {

OfflineReadiness readinessOf(const MediaPrefetch::Progress& progress) {
    return {.ready = progress.ready, .total = progress.total, .finished = progress.finished()};
}

OfflineReadiness OfflinePrefetchNotifier::prefetch(std::vector<PrefetchGroup> groups) {
    std::shared_ptr<FileCache> cache;
    try {
        cache = ref().read(fileCacheProvider);
    } catch (const NotImplementedError&) {
        // A total of 0 reads as nothing to show.
        return {};
    }
    prefetch_ = std::make_unique<MediaPrefetch>(std::move(cache), std::move(groups));
    // Ends the fetching and the pins together with the state that reports them.
    ref().onDispose([this] { prefetch_.reset(); });
    prefetch_->start(ref().loop(), [this](const MediaPrefetch::Progress& progress) { setState(readinessOf(progress)); });
    return readinessOf(prefetch_->progress());
}

}  // namespace kinora
