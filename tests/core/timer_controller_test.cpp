/*
 * Checks the countdown controller behind a store provider that is keyed by the number of seconds.
 * Watchers subscribe to the provider, which creates the countdown and sets it running, and keep
 * each value as text such as "0:17 paused". The tests move a virtual clock, call pause, start or
 * reset on the controller and compare the texts. Watchers of the same length share one countdown,
 * which is discarded once the last of them has gone.
 */
#include "common/timer/timer_controller.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/async/virtual_event_loop.h"

using namespace std::chrono_literals;

namespace kinora {
namespace {

std::string shown(const TimerModel& model) {
    std::ostringstream text;
    text << model.timeLeft << ' ' << enumName(model.timerState);
    return text.str();
}

/// Records every value that one observer of a countdown sees.
struct Watcher {
    // The final argument true makes the listener receive the current value at once, which is why
    // the lists in the tests begin with the initial state.
    Watcher(Store& store, int seconds)
        : subscription(store.listen(
              timerControllerProvider(seconds),
              [this](const TimerModel*, const TimerModel& next) { seen.push_back(shown(next)); },
              true)) {}
    // Must stay above the subscription: members are built in declaration order, and the listener
    // already appends here while the subscription is being made.
    std::vector<std::string> seen;
    Subscription subscription;
};

class TimerControllerTest : public ::testing::Test {
protected:
    // The number of seconds is the key, so the same number reaches the controller that the
    // watchers of that length observe.
    TimerController& timer(int seconds) { return store.notifier(timerControllerProvider(seconds)); }
    TimerModel value(int seconds) { return store.read(timerControllerProvider(seconds)); }

    VirtualEventLoop loop;
    Store store{loop};
};

// Hours are dropped, not carried into the minutes: 3725 s is 1 h 2 min 5 s and reads "2:05".
TEST(TimerDurationString, WritesMinutesUnpaddedAndSecondsWithTwoDigitsWrappingAtAnHour) {
    const std::vector<std::pair<int, std::string>> cases{
        {0, "0:00"}, {5, "0:05"}, {45, "0:45"}, {90, "1:30"},
        {600, "10:00"}, {3599, "59:59"}, {3600, "0:00"}, {3725, "2:05"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimerController::_durationString(seconds), text) << seconds << " s";
    }
}

TEST(TimerModelRecord, HasTheRecordTextForm) {
    EXPECT_EQ(toText(TimerModel{.timeLeft = "0:45", .timerState = TimerState::paused}),
              "TimerModel(timeLeft: 0:45, timerState: TimerState.paused)");
}

TEST_F(TimerControllerTest, CountsDownByItselfOncePerSecondAndFinishesRightAfterZero) {
    Watcher watcher(store, 3);
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"0:03 initial"}));

    loop.advance(999ms);
    EXPECT_EQ(watcher.seen.size(), 1U) << "no tick before a whole second";
    loop.advance(1ms);
    EXPECT_EQ(watcher.seen.back(), "0:02 started");
    loop.advance(2s);
    // Reaching zero gives two values in a row, the last tick still as started and then the
    // finished state, so three seconds produce five entries.
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"0:03 initial", "0:02 started", "0:01 started",
                                                      "0:00 started", "0:00 finished"}));
    loop.advance(10s);
    EXPECT_EQ(watcher.seen.size(), 5U) << "nothing after the end";
}

TEST_F(TimerControllerTest, ZeroSecondsFinishesWithoutATick) {
    Watcher watcher(store, 0);
    // Finishing is queued on the loop rather than done while subscribing, so the watcher sees the
    // initial state first.
    loop.runPending();
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"0:00 initial", "0:00 finished"}));
    loop.advance(5s);
    EXPECT_EQ(watcher.seen.size(), 2U);
}

TEST_F(TimerControllerTest, ResumingContinuesWithTheRestOfTheInterruptedSecond) {
    Watcher watcher(store, 20);
    loop.advance(3s);
    ASSERT_EQ(shown(value(20)), "0:17 started");
    // Pausing at 3.4 s leaves 0.6 s of the current second. The resume comes at 13.4 s, so the next
    // tick is due at 14 s.
    loop.advance(400ms);
    timer(20).pause();
    EXPECT_EQ(shown(value(20)), "0:17 paused");

    loop.advance(10s);
    EXPECT_EQ(shown(value(20)), "0:17 paused") << "no tick while paused";
    timer(20).start();
    EXPECT_EQ(shown(value(20)), "0:17 started");
    loop.advance(599ms);
    EXPECT_EQ(value(20).timeLeft, "0:17");
    loop.advance(1ms);
    EXPECT_EQ(value(20).timeLeft, "0:16") << "the next tick comes 0.6 s after the resume";
    loop.advance(1s);
    EXPECT_EQ(value(20).timeLeft, "0:15");
}

TEST_F(TimerControllerTest, StartOnARunningTimerRestartsFromTheFullDuration) {
    Watcher watcher(store, 10);
    loop.advance(4s);
    ASSERT_EQ(value(10).timeLeft, "0:06");
    loop.advance(500ms);

    // Unlike a start after a pause, this one forgets the half second already passed and the six
    // seconds left. The text stays "0:06" until the first tick of the new run, a full second
    // later, shows "0:09".
    timer(10).start();
    EXPECT_EQ(shown(value(10)), "0:06 started") << "unchanged until the next tick";
    loop.advance(999ms);
    EXPECT_EQ(value(10).timeLeft, "0:06");
    loop.advance(1ms);
    EXPECT_EQ(value(10).timeLeft, "0:09");
}

TEST_F(TimerControllerTest, ResetShowsTheFullDurationAndCountsAgain) {
    Watcher watcher(store, 10);
    loop.advance(4s);
    timer(10).pause();
    // No start is needed after a reset, even from a paused timer: the countdown runs again by
    // itself and the state becomes started with its first tick.
    timer(10).reset();
    EXPECT_EQ(shown(value(10)), "0:10 initial");
    loop.advance(1s);
    EXPECT_EQ(shown(value(10)), "0:09 started");
}

TEST_F(TimerControllerTest, PauseAfterTheEndStaysStartedWithoutFurtherTicks) {
    Watcher watcher(store, 2);
    loop.advance(2s);
    ASSERT_EQ(shown(value(2)), "0:00 finished");

    // After the end these calls change only the state shown. There is nothing left to count, so
    // the time stays at zero and the finished state does not come back.
    timer(2).pause();
    EXPECT_EQ(shown(value(2)), "0:00 paused");
    timer(2).start();
    EXPECT_EQ(shown(value(2)), "0:00 started");
    loop.advance(5s);
    EXPECT_EQ(shown(value(2)), "0:00 started") << "no tick and no return to finished";
}

TEST_F(TimerControllerTest, ObserversOfOneLengthShareOneCountdownAndANewOneStartsAfresh) {
    // Held by pointer so that the test can end one watcher at a chosen moment. It also keeps the
    // watcher in place, which matters because its listener captures this.
    auto first = std::make_unique<Watcher>(store, 45);
    loop.advance(2s);
    auto second = std::make_unique<Watcher>(store, 45);
    // A late watcher joins the running countdown, so its first entry is the current value and not
    // the full 45 s.
    EXPECT_EQ(second->seen, (std::vector<std::string>{"0:43 started"}));

    // No time passes between this pause and the start below, so the next tick is still due one
    // second after the last.
    timer(45).pause();
    EXPECT_EQ(first->seen.back(), "0:43 paused") << "a pause by one is seen by the other";
    timer(45).start();
    loop.advance(1s);
    EXPECT_EQ(first->seen.back(), "0:42 started");
    EXPECT_EQ(second->seen.back(), "0:42 started");

    first.reset();
    loop.advance(1s);
    EXPECT_TRUE(store.exists(timerControllerProvider(45))) << "one observer is left";
    second.reset();
    // The countdown is discarded by work on the loop, so the check that it is gone has to wait for
    // this run.
    loop.runPending();
    EXPECT_FALSE(store.exists(timerControllerProvider(45)));
    EXPECT_EQ(loop.pendingCount(), 0U) << "a discarded countdown leaves no tick behind";

    Watcher fresh(store, 45);
    EXPECT_EQ(fresh.seen, (std::vector<std::string>{"0:45 initial"}));
    loop.advance(1s);
    EXPECT_EQ(fresh.seen.back(), "0:44 started");
}

TEST_F(TimerControllerTest, DifferentLengthsAreDifferentCountdowns) {
    Watcher thirty(store, 30);
    Watcher sixty(store, 60);
    // Paused before the first tick, so the full length stays on show while the other countdown
    // goes on.
    timer(30).pause();
    loop.advance(1s);
    EXPECT_EQ(thirty.seen.back(), "0:30 paused");
    EXPECT_EQ(sixty.seen.back(), "0:59 started");
}

}  // namespace
}  // namespace kinora
