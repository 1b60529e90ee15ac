#pragma once

#include "core/async/event_loop.h"
#include "core/async/task.h"

namespace kinora {

/// Waits `delay` on `loop`. Dropping the waiting task cancels the timer.
inline FromCallback<void> delayFor(EventLoop& loop, Duration delay) {
    return FromCallback<void>([&loop, delay](Completion<void> done) {
        const auto id = loop.schedule(delay, [done] { done.resolve(); });
        return [&loop, id] { loop.cancel(id); };
    });
}

}  // namespace kinora
