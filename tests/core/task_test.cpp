/*
 * Runs small coroutines on a virtual loop whose clock the tests move by hand, so waits of whole
 * seconds take no real time. The helpers at the top wait, add, throw or catch; a test passes one
 * to start with a result callback and an error callback, advances the clock and checks what the
 * callbacks stored. Where a loop is used it is declared before the handle, so the handle goes
 * first when the test ends.
 */
#include "core/async/task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/async/delay.h"
#include "core/async/virtual_event_loop.h"

using namespace std::chrono_literals;

namespace kinora {
namespace {

Task<int> answerAfter(EventLoop& loop, Duration delay, int value) {
    co_await delayFor(loop, delay);
    co_return value;
}

Task<int> sumOfTwoSteps(EventLoop& loop) {
    const int first = co_await answerAfter(loop, 1s, 40);
    // Awaited only after the first step has finished, so the two delays add up: the sum 40 + 2
    // arrives at 2 s, not at 1 s.
    const int second = co_await answerAfter(loop, 1s, 2);
    co_return first + second;
}

Task<int> failingAfter(EventLoop& loop) {
    co_await delayFor(loop, 1s);
    throw std::runtime_error("backend down");
}

Task<std::string> recovering(EventLoop& loop) {
    try {
        co_await failingAfter(loop);
    } catch (const std::runtime_error& error) {
        co_return std::string("caught ") + error.what();
    }
    co_return "not reached";
}

TEST(Task, StepsRunInOrderOnTheLoopAndDeliverTheResult) {
    VirtualEventLoop loop;
    std::optional<int> result;
    auto handle = start(sumOfTwoSteps(loop), [&](int v) { result = v; }, [](std::exception_ptr) {});
    // At 1.5 s the first step is done and the second is half way, so there must be no result yet;
    // the next 500 ms reach 2 s.
    loop.advance(1500ms);
    EXPECT_FALSE(result);
    loop.advance(500ms);
    EXPECT_EQ(result, 42);
}

TEST(Task, ExceptionsReachTheAwaiterAndTheStarter) {
    VirtualEventLoop loop;
    std::string text;
    auto caught = start(recovering(loop), [&](std::string v) { text = v; }, [](std::exception_ptr) {});
    std::string error;
    auto failed = start(
        failingAfter(loop), [](int) {},
        [&](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                error = ex.what();
            }
        });
    loop.advance(1s);
    EXPECT_EQ(text, "caught backend down");
    EXPECT_EQ(error, "backend down");
}

TEST(Task, DroppingTheHandleCancelsPendingTimersAndDropsTheResult) {
    VirtualEventLoop loop;
    bool delivered = false;
    auto handle = start(sumOfTwoSteps(loop), [&](int) { delivered = true; }, [](std::exception_ptr) {});
    loop.advance(1500ms);
    // The one timer left is that of the second step, since the first fired at 1 s.
    EXPECT_EQ(loop.pendingCount(), 1u);
    handle.cancel();
    EXPECT_EQ(loop.pendingCount(), 0u);
    loop.advance(5s);
    EXPECT_FALSE(delivered);
}

TEST(Task, CompletionResolvedSynchronouslyDoesNotSuspend) {
    auto immediate = []() -> Task<int> {
        // The completion is resolved before the callback even returns, so no loop is needed here
        // and the empty canceller has nothing to stop.
        co_return co_await FromCallback<int>([](Completion<int> done) {
            done.resolve(7);
            return FromCallback<int>::Canceller{};
        });
    };
    int result = 0;
    auto handle = start(immediate(), [&](int v) { result = v; }, [](std::exception_ptr) {});
    EXPECT_EQ(result, 7);
}

TEST(Task, TheStarterMayDropTheHandleFromItsOwnCallback) {
    VirtualEventLoop loop;
    // Declared ahead of start because the callback captures it by reference and cancels it while
    // the task is still delivering its result.
    TaskHandle handle;
    int result = 0;
    handle = start(answerAfter(loop, 1s, 3), [&](int v) {
        result = v;
        handle.cancel();
    }, [](std::exception_ptr) {});
    loop.advance(1s);
    EXPECT_EQ(result, 3);
    EXPECT_FALSE(handle.active());
}

}  // namespace
}  // namespace kinora
