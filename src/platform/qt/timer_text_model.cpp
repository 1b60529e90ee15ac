/*
 * Publishes a countdown's remaining time as text, re-pointing its single observation whenever the
 * length changes.
 */
#include "platform/qt/timer_text_model.h"

#include "common/timer/timer_controller.h"

namespace kinora::qt {

void TimerTextModel::setSeconds(int seconds) {
    if (seconds == seconds_) {
        return;
    }
    seconds_ = seconds;
    emit secondsChanged();
    // Before completion the value is only stored; start then observes with the length set by that
    // time.
    if (isComplete()) {
        observeTimer();
    }
}

void TimerTextModel::observeTimer() {
    timer_.observe(store(),
                   select(timerControllerProvider(seconds_),
                          [](const TimerModel& model) { return model.timeLeft; }),
                   [this](const std::string& timeLeft) {
                       const QString text = QString::fromStdString(timeLeft);
                       // Observing reports the current value at once, which may equal the text
                       // already held.
                       if (text != timeLeft_) {
                           timeLeft_ = text;
                           emit timeLeftChanged();
                       }
                   });
}

}  // namespace kinora::qt
