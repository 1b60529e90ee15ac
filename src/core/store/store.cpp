/*
 * Elements live in a map by id, beside a list of their ids in creation order; insert() adds to
 * both, and a disposal check that finds no observers removes from both. Disposal checks and
 * rebuilds run as later jobs on the event loop. Such a job carries an id and a serial instead of a
 * pointer, because the element may be gone or replaced by the time it runs.
 */
#include "core/store/store.h"

#include <algorithm>

namespace kinora {

Store::Store(EventLoop& loop, std::vector<Override> overrides)
    : loop_(loop), overrides_(std::move(overrides)) {}

Store::~Store() {
    *alive_ = false;
    // Discard in the reverse order of creation, so a holder goes before those it was built from.
    for (auto it = creationOrder_.rbegin(); it != creationOrder_.rend(); ++it) {
        if (auto found = elements_.find(*it); found != elements_.end()) {
            found->second->dispose();
        }
    }
    // Emptied only after the loop, so a lookup made during dispose() still finds the other
    // elements.
    elements_.clear();
}

ElementBase* Store::find(const ProviderId& id) const {
    const auto found = elements_.find(id);
    return found == elements_.end() ? nullptr : found->second.get();
}

std::size_t Store::holderCount(Lifetime lifetime) const {
    return static_cast<std::size_t>(std::count_if(elements_.begin(), elements_.end(), [&](const auto& entry) {
        return entry.second->lifetime() == lifetime;
    }));
}

// The first matching override wins; null tells element() to let the provider create its own
// element.
const Override* Store::overrideFor(const void* origin) const {
    const auto found = std::find_if(overrides_.begin(), overrides_.end(),
                                    [&](const Override& o) { return o.origin == origin; });
    return found == overrides_.end() ? nullptr : &*found;
}

ElementBase& Store::insert(std::unique_ptr<ElementBase> element) {
    // Stays valid after the move below, which passes on ownership but leaves the element at its
    // address. Its id must not be in the map yet, since emplace keeps an existing entry.
    ElementBase& inserted = *element;
    creationOrder_.push_back(inserted.id());
    elements_.emplace(inserted.id(), std::move(element));
    if (inserted.lifetime() == Lifetime::autoDispose) {
        // Read once and never observed: discarded after the current event.
        scheduleDisposalCheck(inserted);
    }
    return inserted;
}

template <class Work>
void Store::postIfAlive(Work work) {
    loop_.post([alive = std::weak_ptr<bool>(alive_), work = std::move(work)]() mutable {
        // The lock fails once the store is gone, and the flag is already false while its
        // destructor runs.
        if (auto flag = alive.lock(); flag && *flag) {
            work();
        }
    });
}

// The lifetime is not looked at here, so callers must ask only for elements that may be discarded.
void Store::scheduleDisposalCheck(const ElementBase& element) {
    postIfAlive([this, id = element.id(), serial = element.serial()] {
        const auto found = elements_.find(id);
        // If serial 5 was discarded and the id now belongs to serial 6, the check for 5 leaves 6
        // alone. Observers are counted when the job runs, so one that arrived after posting keeps
        // the element.
        if (found == elements_.end() || found->second->serial() != serial ||
            found->second->observerCount() != 0) {
            return;
        }
        // Leaves the map before dispose(), so callbacks running there cannot reach a half-disposed
        // element through its id.
        std::unique_ptr<ElementBase> discarded = std::move(found->second);
        elements_.erase(found);
        creationOrder_.erase(std::remove(creationOrder_.begin(), creationOrder_.end(), id),
                             creationOrder_.end());
        discarded->dispose();
    });
}

void Store::scheduleRebuild(const ElementBase& element) {
    postIfAlive([this, id = element.id(), serial = element.serial()] {
        ElementBase* found = find(id);
        if (found != nullptr && found->serial() == serial) {
            found->flushRebuild();
        }
    });
}

}  // namespace kinora
