/*
 * Checks that posted, delayed and cancelled work runs on Qt's event loop in due order and not
 * before its time. The test pumps events until the three remaining callbacks have run, or for 5
 * seconds.
 */
#include "platform/qt/qt_event_loop.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace kinora {
namespace {

void processUntil(const std::function<bool()>& done) {
    QElapsedTimer guard;
    guard.start();
    while (!done() && guard.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
}

TEST(QtEventLoop, RunsPostedAndScheduledWorkInDueOrderAndNeverEarly) {
    QtEventLoop loop;
    const TimePoint start = loop.now();
    std::vector<std::string> ran;
    Duration lateOf30{};
    loop.schedule(30ms, [&] {
        // Lateness is measured from a time taken before scheduling, so a negative value would mean
        // that the timer fired early.
        ran.push_back("30ms");
        lateOf30 = loop.now() - (start + 30ms);
    });
    const auto dropped = loop.schedule(10ms, [&] { ran.push_back("cancelled"); });
    loop.schedule(5ms, [&] { ran.push_back("5ms"); });
    loop.post([&] { ran.push_back("posted"); });
    // Cancelled before events are processed; otherwise its entry would stand between "5ms" and
    // "30ms".
    loop.cancel(dropped);
    processUntil([&] { return ran.size() == 3; });
    EXPECT_EQ(ran, (std::vector<std::string>{"posted", "5ms", "30ms"}));
    EXPECT_GE(lateOf30.count(), 0);
}

}  // namespace
}  // namespace kinora
