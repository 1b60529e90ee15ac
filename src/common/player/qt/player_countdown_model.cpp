#include "common/player/qt/player_countdown_model.h"

#include "common/timer/timer_controller.h"

namespace kinora::qt {

void PlayerCountdownModel::start() {
    observe(select(timerControllerProvider(seconds_),
                   [](const TimerModel& model) { return model.timerState == TimerState::started; }),
            [this](bool playing) { assign(playing_, playing, &PlayerCountdownModel::playingChanged); });
}

}  // namespace kinora::qt
