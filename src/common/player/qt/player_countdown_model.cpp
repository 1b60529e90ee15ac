/*
 * Binds `playing` to whether the timer looked up by `seconds_` is in its `started` state.
 */
#include "common/player/qt/player_countdown_model.h"

#include "common/timer/timer_controller.h"

namespace kinora::qt {

void PlayerCountdownModel::start() {
    KINORA_BIND(playing, timerControllerProvider(seconds_),
                [](const TimerModel& model) { return model.timerState == TimerState::started; });
}

}  // namespace kinora::qt
