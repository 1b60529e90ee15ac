#pragma once

#include <map>
#include <utility>

#include "core/async/event_loop.h"

namespace kinora {

/// A deterministic event loop whose clock moves only when told to.
///
/// `advance(d)` runs every piece of work that falls due within `d`, in order of due time (work due
/// at the same time in the order it was scheduled), including work that those runs schedule.
class VirtualEventLoop final : public EventLoop {
public:
    TimerId post(Work work) override;
    TimerId schedule(Duration delay, Work work) override;
    void cancel(TimerId id) override;
    TimePoint now() const override { return now_; }

    /// Moves the clock forward by `delay`, running everything that falls due on the way.
    void advance(Duration delay);
    /// Runs everything due now (posted work included) without moving the clock.
    void runPending() { advance(Duration::zero()); }
    /// Number of pieces of work still waiting.
    std::size_t pendingCount() const { return queue_.size(); }

private:
    using Key = std::pair<TimePoint, TimerId>;

    TimePoint now_{};
    TimerId nextId_ = 1;
    std::map<Key, Work> queue_;
    std::map<TimerId, TimePoint> dueOf_;
};

}  // namespace kinora
