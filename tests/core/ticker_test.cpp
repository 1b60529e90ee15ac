/*
 * Checks a countdown that delivers one value a second and then an end event, including pausing,
 * resuming and cancelling. A recorder subscribes to the ticker and notes each event with the
 * virtual time at which it came, so the tests can compare exact milliseconds. A wrapper loop that
 * fires timers late shows that delays do not pile up over a long countdown.
 */
#include "utils/ticker.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/async/virtual_event_loop.h"

using namespace std::chrono_literals;

namespace kinora {
namespace {

using Ms = std::chrono::milliseconds;

long msSinceStart(const EventLoop& loop) {
    return std::chrono::duration_cast<Ms>(loop.now().time_since_epoch()).count();
}

// The callbacks capture this, so a recorder must stay where it is and outlive its subscription;
// the tests declare it first for that reason.
struct Recorder {
    explicit Recorder(EventLoop& l) : loop(l) {}
    EventLoop& loop;
    std::vector<std::pair<int, long>> ticks;  // value, ms since start
    std::vector<long> ends;
    TickSubscription listen(int count) {
        return Ticker(loop).tick(
            count, [this](int value) { ticks.emplace_back(value, msSinceStart(loop)); },
            [this] { ends.push_back(msSinceStart(loop)); });
    }
};

TEST(Ticker, CountsDownOncePerSecondAndEndsRightAfterZero) {
    VirtualEventLoop loop;
    Recorder recorder(loop);
    auto subscription = recorder.listen(3);
    loop.advance(10s);
    // The starting number itself is not delivered: a count of 3 gives 2, 1 and 0. The end comes in
    // the same millisecond as the zero.
    EXPECT_EQ(recorder.ticks, (std::vector<std::pair<int, long>>{{2, 1000}, {1, 2000}, {0, 3000}}));
    EXPECT_EQ(recorder.ends, (std::vector<long>{3000}));
    EXPECT_FALSE(subscription.isActive());
}

TEST(Ticker, ZeroTicksEndsAtOnceWithoutATick) {
    VirtualEventLoop loop;
    Recorder recorder(loop);
    auto subscription = recorder.listen(0);
    // The end event still goes through the loop, so it needs this run, but no time has to pass: it
    // is recorded at 0 ms.
    loop.runPending();
    EXPECT_TRUE(recorder.ticks.empty());
    EXPECT_EQ(recorder.ends, (std::vector<long>{0}));
}

TEST(Ticker, PauseRemembersThePartOfTheSecondAlreadyPassed) {
    VirtualEventLoop loop;
    Recorder recorder(loop);
    auto subscription = recorder.listen(5);
    loop.advance(1400ms);  // one tick, then 0.4 s into the next second
    subscription.pause();
    EXPECT_TRUE(subscription.isPaused());
    loop.advance(10s);
    EXPECT_EQ(recorder.ticks.size(), 1u);
    subscription.resume();  // at 11.4 s
    // Of the interrupted second 0.4 s had passed, so 0.6 s remain: 11.4 s + 0.6 s puts the tick at
    // 12 s. From there whole seconds count again, hence 13 s for the next.
    loop.advance(599ms);
    EXPECT_EQ(recorder.ticks.size(), 1u);
    loop.advance(1ms);
    EXPECT_EQ(recorder.ticks.back(), (std::pair<int, long>{3, 12000}));
    loop.advance(1s);
    EXPECT_EQ(recorder.ticks.back(), (std::pair<int, long>{2, 13000}));
}

TEST(Ticker, CancelStopsTicksAndTheEndEvent) {
    VirtualEventLoop loop;
    Recorder recorder(loop);
    auto subscription = recorder.listen(3);
    loop.advance(1s);
    subscription.cancel();
    loop.advance(5s);
    EXPECT_EQ(recorder.ticks.size(), 1u);
    EXPECT_TRUE(recorder.ends.empty());

    // With a count of zero the end is the only event due, and cancelling before the loop runs has
    // to withdraw it.
    auto zero = recorder.listen(0);
    zero.cancel();
    loop.runPending();
    EXPECT_TRUE(recorder.ends.empty());
}

/// A loop whose timers always fire a little late, like a real one under load.
class LateLoop final : public EventLoop {
public:
    explicit LateLoop(VirtualEventLoop& inner, Duration lateness) : inner_(inner), lateness_(lateness) {}
    TimerId post(Work work) override { return inner_.post(std::move(work)); }
    // Only delayed work is made late; posted work passes straight through. The clock belongs to
    // the inner loop, so a test must advance that one.
    TimerId schedule(Duration delay, Work work) override {
        return inner_.schedule(delay + lateness_, std::move(work));
    }
    void cancel(TimerId id) override { inner_.cancel(id); }
    TimePoint now() const override { return inner_.now(); }

private:
    VirtualEventLoop& inner_;
    Duration lateness_;
};

TEST(Ticker, AnHourOfTicksDoesNotDriftWhenEachTimerFiresLate) {
    VirtualEventLoop inner;
    LateLoop loop(inner, 7ms);
    Recorder recorder(loop);
    auto subscription = recorder.listen(3600);
    // If lateness added up, 3600 ticks × 7 ms would be 25.2 s and the last ticks would miss this
    // window of 3601 s. With each tick measured from the start, the last comes just 7 ms late.
    inner.advance(3601s);
    ASSERT_EQ(recorder.ticks.size(), 3600u);
    EXPECT_EQ(recorder.ticks.back(), (std::pair<int, long>{0, 3600'007}))
        << "each tick is due at start + k seconds; lateness does not add up";
}

}  // namespace
}  // namespace kinora
