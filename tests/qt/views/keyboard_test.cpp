// Keyboard and switch access to the shared controls, and the touch area of the small ones.

#include <QQmlContext>
#include <QQmlProperty>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

#include "theme/contrast.h"
#include "constants/style_constants.h"
#include "tappable_controls.h"
#include "view_harness.h"
#include "view_queries.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

// Wraps one control's QML in a page and returns the page, or null when it does not load, so
// callers assert on it first. The snippet replaces %1 inside the element with id `page`, which is
// why its handlers can count with page.taps. The text above the control takes no focus, so the
// first Tab goes to the control.
QQuickItem* loadControl(ViewHarness& view, const char* control) {
    return view.load(QStringLiteral("import QtQuick\nimport Kinora\nItem { id: page\nproperty int taps: 0\n"
                                    "Column { y: 100; spacing: 60\nText { text: 'Above' }\n%1 } }")
                         .arg(QLatin1String(control)));
}

// keyClick sends the press and the release; settling afterwards lets focus, bindings and layout
// catch up before the next key or check.
void press(ViewHarness& view, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&view.window(), key, modifiers);
    view.settle();
}

// Looks at direct children only, and the first one named focus-ring decides. A control without a
// ring child counts as not showing one. isVisible() also turns false when an ancestor is hidden.
bool ringShownOn(QQuickItem* control) {
    for (QQuickItem* child : control->childItems()) {
        if (child->objectName() == QLatin1String("focus-ring")) {
            return child->isVisible();
        }
    }
    return false;
}

TEST(KeyboardControls, TabFocusesEachControlWithItsRingAndEnterOrSpaceActivatesIt) {
    for (const auto& c : kTappableControls) {
        SCOPED_TRACE(c.kind);
        // A new view for each control starts the tap count at 0 and leaves no focus behind from
        // the control before.
        ViewHarness view;
        QQuickItem* page = loadControl(view, c.control);
        ASSERT_NE(page, nullptr);
        QQuickItem* control = view.find(QLatin1String(c.target));
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(ringShownOn(control)) << "no ring before the keyboard is used";

        press(view, Qt::Key_Tab);
        EXPECT_TRUE(control->hasActiveFocus());
        EXPECT_TRUE(ringShownOn(control));
        // Return (main block), Space and Enter (keypad) are separate key codes, so three presses
        // must give exactly three taps. The count is read after a virtual second, so a tap
        // reported with a delay is included, and so is an unwanted extra one.
        press(view, Qt::Key_Return);
        press(view, Qt::Key_Space);
        press(view, Qt::Key_Enter);
        view.advance(1s);
        EXPECT_EQ(property(page, "taps").toInt(), 3);

        press(view, Qt::Key_Tab, Qt::ShiftModifier);  // the only control: the focus stays on it
        EXPECT_TRUE(control->hasActiveFocus());
        press(view, Qt::Key_A);
        view.advance(1s);
        EXPECT_EQ(property(page, "taps").toInt(), 3) << "other keys do nothing";
    }
}

TEST(KeyboardControls, ControlsThatTakeNoTapTakeNoFocus) {
    const char* const controls[] = {
        "RoundedContainer { objectName: 'c'; width: 200; height: 100 }",
        "PrimaryButton { objectName: 'c'; label: 'Off'; enabled: false }",
        "WorkoutBottomButton { objectName: 'c'; width: 390; label: 'BUILD'; buttonEnabled: false }",
        "ExpandedTile { objectName: 'c'; width: 390; tileEnabled: false; title: Component { Text { text: 'Time' } } }",
    };
    for (const char* control : controls) {
        SCOPED_TRACE(control);
        ViewHarness view;
        ASSERT_NE(loadControl(view, control), nullptr);
        press(view, Qt::Key_Tab);
        // Focus may rest nowhere, on the window's content item or on the page itself. The message
        // reads focused->objectName() only when the check fails, and it can fail only with a
        // focused item that is not null.
        QQuickItem* focused = view.window().activeFocusItem();
        EXPECT_TRUE(focused == nullptr || focused == view.window().contentItem() || focused == view.root())
            << "focus went to " << focused->objectName().toStdString();
        // Searches the whole view, so a ring shown on an inner part of the control would count
        // too.
        EXPECT_TRUE(shownItems(view, "focus-ring").empty());
    }
}

TEST(KeyboardControls, ArrowKeysMoveTheSliderAsADragEndingThereWould) {
    ViewHarness view;
    // The slider's value is bound to page.last, so each completed move becomes the start of the
    // next one. Until the first move the list is empty and the value falls back to 1.
    QQuickItem* page = view.load(QStringLiteral(
        "import QtQuick\nimport Kinora\nItem { id: page\nproperty var last: []\n"
        "CustomSlider { y: 100; width: 300; maximum: 4; values: [page.last.length ? page.last[0] : 1]\n"
        "onDragCompleted: (values) => page.last = values } }"));
    ASSERT_NE(page, nullptr);
    press(view, Qt::Key_Tab);
    ASSERT_TRUE(ringShownOn(view.find(QStringLiteral("custom-slider"))));
    press(view, Qt::Key_Right);
    EXPECT_EQ(property(page, "last").toList(), QVariantList{2});
    press(view, Qt::Key_Right);
    press(view, Qt::Key_Right);
    press(view, Qt::Key_Right);  // at the end already
    // From 2, the next two presses give 3 and 4; the last one meets maximum: 4 and must leave the
    // value there. Left then gives 3, which shows that the extra press was not stored up.
    EXPECT_EQ(property(page, "last").toList(), QVariantList{4});
    press(view, Qt::Key_Left);
    EXPECT_EQ(property(page, "last").toList(), QVariantList{3});
}

TEST(KeyboardLists, TheFocusedRowScrollsIntoViewAndArrowsMoveAlongTheList) {
    ViewHarness view;
    QQuickItem* page = view.load(QStringLiteral(
        "import QtQuick\nimport Kinora\nItem { id: page\nproperty int tapped: -1\n"
        "ListView { objectName: 'list'; width: 390; height: 400; model: 30; spacing: 8\n"
        "delegate: RoundedContainer { required property int index; objectName: 'row-' + index\n"
        "width: 390; height: 80; tappable: true; onTapped: page.tapped = index } } }"));
    ASSERT_NE(page, nullptr);
    QQuickItem* list = view.find(QStringLiteral("list"));
    press(view, Qt::Key_Tab);
    ASSERT_TRUE(view.find(QStringLiteral("row-0"))->hasActiveFocus());
    // Rows repeat every 88 units (80 high, 8 apart), so row 6 spans 528 to 608 in the content. The
    // list is 400 high and must scroll by at least 208 to show it whole.
    for (int row = 1; row <= 6; ++row) {
        press(view, Qt::Key_Down);
    }
    // A ListView creates delegates only around its viewport, so this row is looked up after the
    // moves, when it has to exist.
    QQuickItem* sixth = view.find(QStringLiteral("row-6"));
    ASSERT_NE(sixth, nullptr);
    EXPECT_TRUE(sixth->hasActiveFocus());
    // Maps the row into the list's own coordinates, where the viewport runs from 0 to the list's
    // height whatever contentY is.
    const QRectF shown = sixth->mapRectToItem(list, QRectF(0, 0, sixth->width(), sixth->height()));
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), list->height()) << "row 6 lies within the list";
    EXPECT_GT(list->property("contentY").toDouble(), 0);
    press(view, Qt::Key_Up);
    press(view, Qt::Key_Return);
    // Up goes from row 6 back to row 5 and Return taps that one; -1 would mean no row was tapped.
    EXPECT_EQ(property(page, "tapped").toInt(), 5);
}

TEST(FocusRingColours, OneOfTheTwoLinesStandsOutOnAnyBackground) {
    EXPECT_GE(contrastRatio(FixedColors::focusRing, FixedColors::focusHalo), 3.0);
    for (int grey = 0; grey <= 255; ++grey) {
        // Multiplying by 0x010101 copies the grey level into red, green and blue under full alpha:
        // 0x80 becomes 0xFF808080.
        const Argb background = 0xFF000000u | (static_cast<Argb>(grey) * 0x010101u);
        // The larger of the two ratios counts, because one line standing out is enough for the
        // ring to be seen; neither colour has to reach 3.0 on each grey by itself.
        EXPECT_GE(std::max(contrastRatio(FixedColors::focusRing, background),
                           contrastRatio(FixedColors::focusHalo, background)),
                  3.0)
            << "grey " << grey;
    }
}

TEST(TouchTargets, SmallControlsTakeTapsOverTheThemesTargetWithoutGrowingTheirDrawing) {
    const struct {
        const char* kind;
        const char* control;
        const char* target;
        double drawn;  // the size the control keeps
    } controls[] = {
        {"round button", "CircleIconButton { icon: 'assets/icon_info.svg'; onTapped: page.taps += 1 }", "circle-icon-button", 35},
        {"check box", "CircleCheckboxListTile { width: 280; title: 'Band'; onToggled: page.taps += 1 }", "circle-checkbox", 25},
        {"small tile", "RoundedContainer { objectName: 'tile'; width: 20; height: 20; tappable: true; onTapped: page.taps += 1 }",
         "tile", 20},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.kind);
        ViewHarness view;
        // The wrapper stands off the window's top and left edges, leaving room for clicks outside
        // the drawn control.
        QQuickItem* page = view.load(QStringLiteral("import QtQuick\nimport Kinora\nItem { id: page\nproperty int taps: 0\n"
                                                    "Item { x: 40; y: 100; width: 300; height: 100\n%1 } }")
                                         .arg(QLatin1String(c.control)));
        ASSERT_NE(page, nullptr);
        QQuickItem* target = view.find(QLatin1String(c.target));
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->width(), c.drawn);
        const QPointF centre(target->width() / 2, target->height() / 2);
        // The distance from the centre to one unit inside the edge of the touch target. That unit
        // also absorbs the rounding of toPoint() below, which moves a point by at most half a
        // pixel each way.
        const double reach = kMinTouchTarget / 2 - 1;
        int expected = 0;
        for (const QPointF offset : {QPointF(-reach, -reach), QPointF(reach, reach), QPointF(reach, -reach)}) {
            const QPointF scene = target->mapToScene(centre + offset);
            QTest::mouseClick(&view.window(), Qt::LeftButton, {}, scene.toPoint());
            view.advance(1s);
            // The expected count goes up at each corner, so a corner must add exactly one tap: a
            // missed or doubled tap fails here and shifts the later counts as well.
            EXPECT_EQ(property(page, "taps").toInt(), ++expected) << "at " << offset.x() << ", " << offset.y();
        }
    }
}

}  // namespace
}  // namespace kinora::testing
