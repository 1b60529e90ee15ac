#include "common/timer/qt/timer_text_model.h"

#include "common/timer/timer_controller.h"

namespace kinora::qt {

void TimerTextModel::start() {
    observe(select(timerControllerProvider(seconds_), [](const TimerModel& model) { return model.timeLeft; }),
            [this](const std::string& timeLeft) {
                assign(timeLeft_, QString::fromStdString(timeLeft), &TimerTextModel::timeLeftChanged);
            });
}

}  // namespace kinora::qt
