/*
 * Runs one tick sequence at a time by cancelling the old subscription before starting another.
 */
#include "common/player/player_clock.h"

#include <utility>

namespace kinora {

void PlayerClock::run(int ticks, std::function<void(int)> onTick, std::function<void()> onEnd) {
    subscription_.cancel();
    subscription_ = ticker_.tick(ticks, std::move(onTick), std::move(onEnd));
}

}  // namespace kinora
