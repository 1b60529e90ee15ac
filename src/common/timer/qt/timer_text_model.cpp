/*
 * Ties the shown `timeLeft` to the countdown keyed by `seconds_`, one field only.
 */
#include "common/timer/qt/timer_text_model.h"

#include "common/timer/timer_controller.h"

namespace kinora::qt {

void TimerTextModel::start() {
    KINORA_BIND(timeLeft, timerControllerProvider(seconds_), &TimerModel::timeLeft);
}

}  // namespace kinora::qt
