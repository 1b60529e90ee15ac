/*
 * Runs work in virtual time from a map sorted by due time and id; a second map leads from an id
 * back to its due time for cancelling.
 */
#include "core/async/virtual_event_loop.h"

#include <algorithm>

namespace kinora {

EventLoop::TimerId VirtualEventLoop::post(Work work) {
    return schedule(Duration::zero(), std::move(work));
}

EventLoop::TimerId VirtualEventLoop::schedule(Duration delay, Work work) {
    const TimerId id = nextId_++;
    const TimePoint due = now_ + std::max(delay, Duration::zero());
    queue_.emplace(Key{due, id}, std::move(work));
    dueOf_.emplace(id, due);
    return id;
}

void VirtualEventLoop::cancel(TimerId id) {
    const auto found = dueOf_.find(id);
    if (found == dueOf_.end()) {
        return;
    }
    queue_.erase(Key{found->second, id});
    dueOf_.erase(found);
}

void VirtualEventLoop::advance(Duration delay) {
    const TimePoint target = now_ + std::max(delay, Duration::zero());
    while (!queue_.empty() && queue_.begin()->first.first <= target) {
        // The entry leaves both maps before it runs, so `work` may itself schedule or cancel. With
        // the target at 10, work due at 4 that schedules 5 later runs at 9 in this call.
        auto next = queue_.begin();
        now_ = next->first.first;
        Work work = std::move(next->second);
        dueOf_.erase(next->first.second);
        queue_.erase(next);
        work();
    }
    now_ = target;
}

}  // namespace kinora
