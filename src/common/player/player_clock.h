#pragma once

#include <functional>

#include "core/async/event_loop.h"
#include "utils/ticker.h"

namespace kinora {

/// The clock of a player: one tick sequence at a time (a lead-in or an exercise countdown).
/// Starting one cancels the one before, so the late end of an old sequence can never move the
/// player on; pausing holds the rest of the current second.
class PlayerClock {
public:
    explicit PlayerClock(EventLoop& loop) : ticker_(loop) {}

    /// `ticks` ticks, one per second: onTick(ticks − 1) … onTick(0), then onEnd. With no ticks
    /// it ends at once (as a later event).
    void run(int ticks, std::function<void(int)> onTick, std::function<void()> onEnd);
    void cancel() { subscription_.cancel(); }
    void pause() { subscription_.pause(); }
    void resume() { subscription_.resume(); }
    bool isPaused() const { return subscription_.isPaused(); }
    /// A sequence is counting or paused.
    bool isActive() const { return subscription_.isActive(); }

private:
    Ticker ticker_;
    TickSubscription subscription_;
};

}  // namespace kinora
