#pragma once

#include <optional>
#include <string>

#include "core/record/record.h"
#include "core/store/providers.h"
#include "utils/ticker.h"

namespace kinora {

/// Where a countdown stands.
KINORA_ENUM(TimerState, initial, started, paused, finished)

/// What a countdown shows: the time left in M:SS form and its state.
struct TimerModel {
    std::string timeLeft{};
    TimerState timerState = TimerState::initial;

    KINORA_RECORD(TimerModel, (timeLeft, "timeLeft"), (timerState, "timerState"))
};

/// The countdown of one length in seconds (the key), shared by everyone who shows that length.
///
/// It starts counting by itself as soon as it is created; ticks come one per second from the
/// `Ticker`, so a countdown never drifts. Discarding the holder cancels the ticks.
class TimerController : public Notifier<TimerModel> {
public:
    explicit TimerController(int duration) : duration_(duration) {}

    TimerModel build() override;

    /// Resumes a paused countdown; otherwise counts again from the full duration.
    void start();
    /// Halts the ticks, keeping the rest of the current second.
    void pause();
    /// Back to the full duration in state `initial`, then counts again at once.
    void reset();

    int duration() const { return duration_; }

    /// "M:SS": minutes modulo 60 without padding, seconds with two digits (3725 gives "2:05").
    static std::string _durationString(int seconds);

private:
    void _startTimer();
    void _restartTimer();

    int duration_;
    std::optional<Ticker> ticker_;
    TickSubscription tickSubscription_;
};

inline const NotifierProviderFamily<TimerController, int> timerControllerProvider{
    Lifetime::autoDispose, "timerController"};

}  // namespace kinora
