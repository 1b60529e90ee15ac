/*
 * Checks the order and timing rules of the virtual event loop that other tests use as their clock.
 * Work is scheduled with a delay or posted for now, and advancing the clock runs whatever falls
 * due, recorded in a list. Work added or cancelled along the way is covered too.
 */
#include "core/async/virtual_event_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace kinora {
namespace {

TEST(VirtualEventLoop, RunsDueWorkInOrderOfDueTimeThenSchedulingOrder) {
    VirtualEventLoop loop;
    std::vector<std::string> ran;
    loop.schedule(300ms, [&] { ran.push_back("c@300"); });
    loop.schedule(100ms, [&] { ran.push_back("a@100"); });
    loop.schedule(100ms, [&] { ran.push_back("b@100"); });
    loop.post([&] { ran.push_back("posted"); });

    loop.advance(200ms);
    // The posted work was added last but is due at 0 ms, so it runs first. Work due at the same
    // time keeps the order in which it was scheduled.
    EXPECT_EQ(ran, (std::vector<std::string>{"posted", "a@100", "b@100"}));
    // The clock ends at the full distance advanced, not at the time of the last work that ran.
    EXPECT_EQ(loop.now().time_since_epoch(), 200ms);
    loop.advance(100ms);
    EXPECT_EQ(ran.back(), "c@300");
}

TEST(VirtualEventLoop, RunsWorkScheduledByWorkWhenItFallsDueInsideTheSameAdvance) {
    VirtualEventLoop loop;
    std::vector<long> at;
    std::function<void()> tick = [&] {
        at.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(
                         loop.now().time_since_epoch())
                         .count());
        // The third run schedules nothing more, so the loop is empty at the end although ten
        // seconds were allowed.
        if (at.size() < 3) {
            loop.schedule(1s, tick);
        }
    };
    loop.schedule(1s, tick);
    loop.advance(10s);
    EXPECT_EQ(at, (std::vector<long>{1000, 2000, 3000}));
    EXPECT_EQ(loop.pendingCount(), 0u);
}

TEST(VirtualEventLoop, CancelledWorkNeverRuns) {
    VirtualEventLoop loop;
    bool ran = false;
    const auto id = loop.schedule(1s, [&] { ran = true; });
    loop.cancel(id);
    loop.cancel(id);  // twice is harmless
    loop.advance(2s);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace kinora
