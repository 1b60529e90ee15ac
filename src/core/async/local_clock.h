#pragma once

#include <chrono>
#include <functional>

#include "core/record/date_time.h"
#include "core/store/providers.h"

namespace kinora {

/// Gives the current local time; the start-up uses the system clock, tests a fixed one.
using LocalClock = std::function<DateTime()>;

inline DateTime systemLocalNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::fromMicrosecondsSinceEpoch(
        std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count(), false);
}

inline const Provider<LocalClock> localClockProvider{
    [](Ref&) -> LocalClock { return systemLocalNow; }, Lifetime::keepAlive, "localClock"};

}  // namespace kinora
