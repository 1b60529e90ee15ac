/*
 * Tests the `TimerText` control: the countdown it shows, the changes it reports and the shadow it
 * casts. The countdown comes from a provider keyed by the number of seconds, so two texts with the
 * same number share one, and it goes when the view is unloaded. Time passes only as the tests
 * advance the harness. The shadow is judged by measurements: text and shadow are grabbed
 * separately, and their darkness is compared.
 */
#include <QImage>
#include <QQmlProperty>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "common/timer/timer_controller.h"
#include "view_harness.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

// Reads the control's own `timeLeft`, not the text of the label inside it.
QString shown(QQuickItem* timerText) {
    return QQmlProperty::read(timerText, QStringLiteral("timeLeft")).toString();
}

/// How a picture on white is darkened: its mass, centre and spread, and its sharpest edge.
struct Darkness {
    double mass = 0;
    double x = 0;
    double y = 0;
    double varianceX = 0;
    double varianceY = 0;
    int sharpestStep = 0;

    // Goes over the picture twice, because the spread can only be summed once the centre is known.
    // The picture must hold something darker than white, since the sums are divided by the mass.
    static Darkness of(const QImage& shot) {
        const QImage image = shot.convertToFormat(QImage::Format_RGB32);
        // White counts as 0 and black as 255, so a white background adds nothing to the sums.
        const auto dark = [&image](int x, int y) { return 255 - qGray(image.pixel(x, y)); };
        Darkness d;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                d.mass += dark(x, y);
                d.x += dark(x, y) * x;
                d.y += dark(x, y) * y;
                if (x > 0) {
                    // Comparing with the left and the upper neighbour covers each adjoining pair
                    // once; the first column and row have no such neighbour.
                    d.sharpestStep = std::max(d.sharpestStep, std::abs(dark(x, y) - dark(x - 1, y)));
                }
                if (y > 0) {
                    d.sharpestStep = std::max(d.sharpestStep, std::abs(dark(x, y) - dark(x, y - 1)));
                }
            }
        }
        d.x /= d.mass;
        d.y /= d.mass;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                d.varianceX += dark(x, y) * (x - d.x) * (x - d.x);
                d.varianceY += dark(x, y) * (y - d.y) * (y - d.y);
            }
        }
        d.varianceX /= d.mass;
        d.varianceY /= d.mass;
        return d;
    }
};

TEST(TimerTextView, ShowsTheCountdownAndDiscardsItWhenTheViewGoes) {
    ViewHarness view;
    ASSERT_NE(view.load(QStringLiteral("import Kinora\nTimerText { seconds: 45 }")), nullptr);
    QQuickItem* text = view.find(QStringLiteral("timer-text"));
    EXPECT_EQ(shown(text), QStringLiteral("0:45"));
    EXPECT_DOUBLE_EQ(text->width(), 110);
    EXPECT_TRUE(view.store().exists(timerControllerProvider(45))) << "showing the text creates the countdown";

    view.advance(1s);
    EXPECT_EQ(shown(text), QStringLiteral("0:44"));

    // Unloading must also cancel the next tick, or it would still be pending on the loop.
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
    // Loading may already have changed the time left, so changes are counted from here.
    const int before = changes();
    auto& timer = view.store().notifier(timerControllerProvider(30));
    // Pausing and starting again changes the timer's state twice but not its time left.
    timer.pause();
    timer.start();
    view.settle();
    EXPECT_EQ(changes(), before) << "a change of state alone";
    view.advance(1s);
    EXPECT_EQ(changes(), before + 1);
    EXPECT_EQ(shown(view.find(QStringLiteral("coloured"))), QStringLiteral("0:29")) << "one shared countdown";
}

TEST(TimerTextView, CastsOneSoftDropShadowThreeUnitsBelowTheText) {
    // A text 110 wide at x 45 leaves 45 on either side of the 200, room for the blur to fade out
    // inside the picture.
    ViewHarness view({}, {200, 120});
    QQuickItem* text = view.load(QStringLiteral(R"(
        import QtQuick
        import Kinora
        Item { TimerText { x: 45; y: 30; seconds: 45; color: "black" } }
    )"));
    ASSERT_NE(text, nullptr);
    QQuickItem* label = view.find(QStringLiteral("timer-text-label"));
    QQuickItem* shadow = view.find(QStringLiteral("timer-text-shadow"));
    ASSERT_NE(shadow, nullptr);
    // Label and shadow are hidden in turn, so each grab measures one of them alone.
    shadow->setVisible(false);
    const Darkness ink = Darkness::of(view.grab());
    shadow->setVisible(true);
    label->setVisible(false);
    const Darkness cast = Darkness::of(view.grab());

    // Blurring keeps the mass and the centre and adds the blur's variance: a blur radius of 6 is a
    // standard deviation of about 3.96.
    EXPECT_NEAR(cast.mass / ink.mass, 0x29 / 255.0, 0.01) << "one shadow of colour 0x29000000";
    EXPECT_NEAR(cast.x - ink.x, 0, 0.5);
    EXPECT_NEAR(cast.y - ink.y, 3, 0.5);
    // Variances add up under a blur, so the difference is the blur's own: 3.96 times 3.96 is about
    // 15.7.
    EXPECT_NEAR(cast.varianceY - ink.varianceY, 15.7, 4);
    EXPECT_NEAR(cast.varianceX - ink.varianceX, 15.7, 4);
    // At full strength the shadow is 0x29, or 41, dark, so an unblurred edge could jump by up to
    // 41 between neighbours.
    EXPECT_LE(cast.sharpestStep, 8) << "soft: no hard edge";
}

}  // namespace
}  // namespace kinora::testing
