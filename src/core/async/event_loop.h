#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace kinora {

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;
using Duration = Clock::duration;

/// The one user-interface event loop, seen from the Qt-free code.
///
/// Everything runs on it: work posted here, timers, and the completion of outside operations.
class EventLoop {
public:
    using TimerId = std::uint64_t;
    using Work = std::function<void()>;

    virtual ~EventLoop() = default;

    /// Runs `work` as a later event of the loop.
    virtual TimerId post(Work work) = 0;
    /// Runs `work` once `delay` has passed (at once, as a later event, for a delay of zero or less).
    virtual TimerId schedule(Duration delay, Work work) = 0;
    /// Drops a posted or scheduled piece of work that has not run yet. Unknown ids are ignored.
    virtual void cancel(TimerId id) = 0;
    /// Monotonic time of the loop.
    virtual TimePoint now() const = 0;
};

}  // namespace kinora
