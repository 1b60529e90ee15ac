/*
 * Shows countdown texts in a harness view and moves virtual time by hand, so a second passes
 * without waiting. The text on screen, the provider in the store and the event loop's pending work
 * are checked against each other. The countdown is keyed by its number of seconds, so items with
 * the same number share one.
 */
#include <QQmlProperty>

#include <gtest/gtest.h>

#include <chrono>

#include "common/timer/timer_controller.h"
#include "view_harness.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

QString shown(QQuickItem* timerText) {
    return QQmlProperty::read(timerText, QStringLiteral("timeLeft")).toString();
}

TEST(TimerTextView, ShowsTheCountdownAndDiscardsItWhenTheViewGoes) {
    ViewHarness view;
    ASSERT_NE(view.load(QStringLiteral("import Kinora\nTimerText { seconds: 45 }")), nullptr);
    QQuickItem* text = view.find(QStringLiteral("timer-text"));
    EXPECT_EQ(shown(text), QStringLiteral("0:45"));
    EXPECT_DOUBLE_EQ(text->width(), 110);
    EXPECT_TRUE(view.store().exists(timerControllerProvider(45))) << "showing the text creates the countdown";

    view.advance(1s);
    EXPECT_EQ(shown(text), QStringLiteral("0:44"));

    // Unloading drops the view's use of the countdown. The provider must leave the store, and its
    // scheduled tick must leave the loop with it.
    view.unload();
    EXPECT_FALSE(view.store().exists(timerControllerProvider(45)));
    EXPECT_EQ(view.loop().pendingCount(), 0U) << "no tick is left behind";
}

TEST(TimerTextView, FollowsOnlyTheTimeLeftAndTakesTheSessionBuilderColourByDefault) {
    ViewHarness view;
    QQuickItem* root = view.load(QStringLiteral(R"(
        import QtQuick
        import Kinora
        Item {
            property int changes: 0
            TimerText { objectName: "plain"; seconds: 30; onTimeLeftChanged: parent.changes += 1 }
            TimerText { objectName: "coloured"; seconds: 30; color: "#112233" }
        }
    )"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(QQmlProperty::read(view.find(QStringLiteral("plain")), QStringLiteral("color")).value<QColor>(),
              QColor::fromRgba(0xFFF58E65));
    EXPECT_EQ(QQmlProperty::read(view.find(QStringLiteral("coloured")), QStringLiteral("color")).value<QColor>(),
              QColor::fromRgba(0xFF112233));

    const auto changes = [root] { return QQmlProperty::read(root, QStringLiteral("changes")).toInt(); };
    // Sampled after loading, because setting up the first value may already have raised the change
    // signal. The checks below look only at the difference.
    const int before = changes();
    auto& timer = view.store().notifier(timerControllerProvider(30));
    // Pausing and starting again changes the timer's state but leaves 30 seconds on it, so a text
    // that listened to the whole state would count a change here.
    timer.pause();
    timer.start();
    view.settle();
    EXPECT_EQ(changes(), before) << "a change of state alone";
    view.advance(1s);
    EXPECT_EQ(changes(), before + 1);
    // The time was advanced once, and the item read here is not the one whose changes are counted,
    // yet it also went from 30 to 29.
    EXPECT_EQ(shown(view.find(QStringLiteral("coloured"))), QStringLiteral("0:29")) << "one shared countdown";
}

}  // namespace
}  // namespace kinora::testing
