// A finger instead of the mouse: every kind of control, the lists and the dialogs' outside area
// answer a touch as they answer a click.

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "animation_clock.h"
#include "tappable_controls.h"
#include "view_harness.h"
#include "view_queries.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

enum class Pointer { mouse, touch };

const char* nameOf(Pointer pointer) { return pointer == Pointer::mouse ? "mouse" : "touch"; }

// Both branches aim at the item's centre and end in settle(), so the two runs of a test differ
// only in the events sent. The item must not be null, since its size is read to find the centre.
void tapWith(ViewHarness& view, Pointer pointer, QQuickItem* item) {
    if (pointer == Pointer::mouse) {
        view.tap(item);
    } else {
        view.touchTap(item);
    }
}

TEST(TouchTaps, EveryKindOfControlAnswersOneTapOnceEitherWay) {
    std::vector<TappableControl> controls = kTappableControls;
    // This entry scores 1 for a tap and 100 for a double tap, so a single tap read as a double one
    // would give 100 or more instead of the expected 1.
    controls.push_back({"icon button that tells a double tap",
                        "CircleIconButton { icon: 'assets/previous_icon.svg'; onTapped: page.taps += 1\n"
                        "doubleTapAction: function() { page.taps += 100 } }",
                        "circle-icon-button"});
    for (const auto& c : controls) {
        for (const Pointer pointer : {Pointer::mouse, Pointer::touch}) {
            // Each pointer gets a fresh view, so the counter starts at 0 and no earlier press can
            // pair with this one into a double tap.
            ViewHarness view;
            QQuickItem* page = view.load(QStringLiteral("import QtQuick\nimport Kinora\nItem { id: page\n"
                                                        "property int taps: 0\n%1 }")
                                             .arg(QLatin1String(c.control)));
            ASSERT_NE(page, nullptr) << c.kind;
            QQuickItem* target = view.find(QLatin1String(c.target));
            ASSERT_NE(target, nullptr) << c.kind;
            tapWith(view, pointer, target);
            view.advance(1s);  // a button that waits for a second tap decides meanwhile
            // Exactly 1 rules out both a lost touch (0) and one counted twice, as a touch and
            // again as the mouse event Qt Quick makes of it (2).
            EXPECT_EQ(property(page, "taps").toInt(), 1) << c.kind << " by " << nameOf(pointer);
        }
    }
}

TEST(TouchDialogs, OutsideTheCardATouchDoesWhatAClickDoesAndReachesNothingBelow) {
    const struct {
        const char* dialog;
        bool closesOnOutsideTap;
    } dialogs[] = {
        {"LeaveSessionDialog { objectName: 'dialog' }", false},
        {"AudioSettingsDialog { objectName: 'dialog'; AudioSettingsContent { settings: AudioSettingsModel { player: 'workout' } } }",
         true},
        {"ExerciseVideoDialog { objectName: 'dialog'; name: 'Squat' }", true},
    };
    for (const auto& d : dialogs) {
        for (const Pointer pointer : {Pointer::mouse, Pointer::touch}) {
            ViewHarness view;
            QQuickItem* page = view.load(QStringLiteral(R"(
                import QtQuick
                import Kinora
                Item {
                    id: page
                    property int below: 0
                    Rectangle {
                        objectName: "below"
                        width: 60; height: 60
                        TapHandler { onTapped: page.below += 1 }
                    }
                    %1
                }
            )").arg(QLatin1String(d.dialog)));
            ASSERT_NE(page, nullptr) << d.dialog;
            // Looked up through the QObject tree and kept as a plain QObject: view.find walks only
            // visual child items and would miss an object that is not one.
            QObject* dialog = page->findChild<QObject*>(QStringLiteral("dialog"));
            ASSERT_NE(dialog, nullptr) << d.dialog;
            QMetaObject::invokeMethod(dialog, "open");
            view.advance(1s);
            // A dialog that never opened would already satisfy the closing check below, so being
            // open is established first.
            ASSERT_TRUE(dialog->property("opened").toBool()) << d.dialog;

            // The square sits in the page's top left corner, so the tap lands at about (30, 30),
            // which has to be outside the card.
            tapWith(view, pointer, view.find(QStringLiteral("below")));
            view.advance(1s);
            EXPECT_EQ(dialog->property("opened").toBool(), !d.closesOnOutsideTap) << d.dialog << " by " << nameOf(pointer);
            // Holds for the dialogs that close as well: the tap that closes one must not also
            // count on the square.
            EXPECT_EQ(property(page, "below").toInt(), 0) << d.dialog << " by " << nameOf(pointer);
        }
    }
}

TEST(TouchScrolling, AListFollowsTheFingerAndFlingsOnWithoutTappingTheRowItStartedOn) {
    ViewHarness view;
    QQuickItem* list = view.load(QStringLiteral(R"(
        import QtQuick
        import Kinora
        ExpandedTileList {
            id: list
            property int taps: 0
            count: 60
            tile: Component {
                ExpandedTile {
                    title: Component { Text { text: "Question " + index } }
                    content: Component { Item { height: 40 } }
                    onTapped: list.taps += 1
                }
            }
        }
    )"));
    ASSERT_NE(list, nullptr);
    AnimationClock clock;
    const qreal height = list->height();

    // Twelve quick moves up over half the window, from a row's header.
    view.touchDrag(list, QPointF(list->width() / 2, height * 0.75), QPointF(list->width() / 2, height * 0.25), 12);
    // Read before the clock moves on, so this is the distance covered under the finger and the
    // base for measuring the fling.
    const qreal released = list->property("contentY").toReal();
    // Qt Quick takes the first few moves of a window's first drag to decide that it is one.
    EXPECT_GT(released, 0) << "the list follows the finger";
    clock.advance(2s);
    view.settle();
    // In a list 844 high the finger covers 422, about 35 a move; the content must then travel more
    // than another 422 by itself.
    EXPECT_GT(list->property("contentY").toReal(), released + height * 0.5) << "and flings on once it is lifted";
    EXPECT_EQ(list->property("taps").toInt(), 0) << "a drag is not a tap";
}

}  // namespace
}  // namespace kinora::testing
