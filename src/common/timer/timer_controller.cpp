/*
 * Turns the ticker's seconds left into a display text and a state. A fresh start cancels the
 * previous subscription before taking a new one, so ticks come from one countdown at a time, while
 * pause and resume act on the same subscription.
 */
#include "common/timer/timer_controller.h"

namespace kinora {

std::string TimerController::_durationString(int seconds) {
    const int minutes = (seconds / 60) % 60;
    const int rest = seconds % 60;
    std::string text = std::to_string(minutes) + ":";
    // 65 splits into 1 and 5; the zero makes it "1:05", not "1:5".
    if (rest < 10) {
        text += '0';
    }
    return text + std::to_string(rest);
}

TimerModel TimerController::build() {
    // `_startTimer` dereferences the ticker, so it must exist first.
    ticker_.emplace(ref().loop());
    ref().onDispose([this] { tickSubscription_.cancel(); });
    // Counting starts with the holder; the first tick comes a second later, so the first value
    // is already in place when it arrives.
    _startTimer();
    return {.timeLeft = _durationString(duration_), .timerState = TimerState::initial};
}

void TimerController::start() {
    if (state().timerState == TimerState::paused) {
        _restartTimer();
    } else {
        _startTimer();
    }
}

void TimerController::pause() {
    tickSubscription_.pause();
    setState({.timeLeft = state().timeLeft, .timerState = TimerState::paused});
}

void TimerController::reset() {
    tickSubscription_.cancel();
    setState({.timeLeft = _durationString(duration_), .timerState = TimerState::initial});
    // The state set above is no longer `paused`, so this takes the `_startTimer` branch; otherwise
    // it would resume the subscription just cancelled.
    start();
}

void TimerController::_startTimer() {
    tickSubscription_.cancel();
    tickSubscription_ = ticker_->tick(
        duration_,
        [this](int secondsLeft) {
            setState({.timeLeft = _durationString(secondsLeft), .timerState = TimerState::started});
        },
        [this] { setState({.timeLeft = state().timeLeft, .timerState = TimerState::finished}); });
}

void TimerController::_restartTimer() {
    tickSubscription_.resume();
    setState({.timeLeft = state().timeLeft, .timerState = TimerState::started});
}

}  // namespace kinora
