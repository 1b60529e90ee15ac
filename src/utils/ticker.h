#pragma once

#include <functional>
#include <memory>

#include "core/async/event_loop.h"

namespace kinora {

/// One listener's sequence of ticks. Dropping it cancels the sequence.
class TickSubscription {
public:
    TickSubscription() = default;
    TickSubscription(TickSubscription&&) noexcept = default;
    TickSubscription& operator=(TickSubscription&& other) noexcept;
    TickSubscription(const TickSubscription&) = delete;
    TickSubscription& operator=(const TickSubscription&) = delete;
    ~TickSubscription() { cancel(); }

    /// Stops the ticks, remembering how much of the current second had passed.
    void pause();
    /// Continues: the next tick comes after the rest of the second that was interrupted.
    void resume();
    /// Ends the sequence for good; no end event follows.
    void cancel();

    bool isActive() const;
    bool isPaused() const;

    struct State;

private:
    friend class Ticker;
    explicit TickSubscription(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

/// The one-second tick source of countdowns and players.
class Ticker {
public:
    explicit Ticker(EventLoop& loop) : loop_(&loop) {}

    /// `count` ticks, one per second from now: count−1, count−2, …, 0; `onDone` runs right after
    /// the tick with value 0. With a count of 0 the sequence ends at once (as a later event).
    /// Ticks are due at whole seconds from the start, so they do not drift.
    TickSubscription tick(int count, std::function<void(int)> onTick,
                          std::function<void()> onDone = {}) const;

private:
    EventLoop* loop_;
};

}  // namespace kinora
