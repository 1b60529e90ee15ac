/*
 * Observes only the timer state of the countdown keyed by `seconds`, not its remaining time, and
 * maps the started state to true, every other to false.
 */
#include "features/prescriptions/presentation/qt/countdown_playing_model.h"

#include "common/timer/timer_controller.h"

namespace kinora::qt {

void CountdownPlayingModel::start() {
    observe(select(timerControllerProvider(seconds_), [](const TimerModel& model) { return model.timerState; }),
            [this](TimerState state) {
                assign(playing_, state == TimerState::started, &CountdownPlayingModel::playingChanged);
            });
}

}  // namespace kinora::qt
