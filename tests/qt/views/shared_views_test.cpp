/*
 * Loads short QML snippets into a ViewHarness and checks how the shared views look and how they
 * answer taps, drags and changed properties. A test typically loads a root, finds items by object
 * name, sends input and reads properties back. The first test runs many snippets under a message
 * handler that gathers warnings for the whole process. The navigation tests put a counting
 * navigator into the harness's store and read the router from that same store. Tests that step an
 * animation by hand create an AnimationClock before the harness, so the clock also outlives it.
 */
#include <algorithm>
#include <QQmlContext>
#include <QQmlEngine>
#include <QPointer>
#include <QQmlProperty>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "counting_navigator.h"
#include "animation_clock.h"
#include "navigation/router_provider.h"
#include "ports/port_providers.h"
#include "view_harness.h"
#include "view_queries.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

/// Collects the warnings that the module's own QML files raise while a test runs.
class QmlWarnings {
public:
    // Installing a handler returns the one it replaces, which the destructor puts back. Objects of
    // this class must therefore end in the reverse order of their creation, as they do when kept
    // in a scope.
    QmlWarnings() { previous_ = qInstallMessageHandler(&QmlWarnings::handle); }
    ~QmlWarnings() { qInstallMessageHandler(previous_); }
    // Static because Qt takes a plain function as handler, which has no object to write to. The
    // list outlives each QmlWarnings object, so a test has to clear it before it starts to
    // collect.
    static QStringList& seen() {
        static QStringList messages;
        return messages;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) {
        // Keeps a message of whatever severity as long as its text names a file under the module's
        // resource path. Other messages are dropped and not passed on to the previous handler, so
        // they do not appear in the output while an object of this class lives.
        if (message.contains(QLatin1String("qrc:/qt/qml/Kinora/"))) {
            seen().push_back(message);
        }
    }
    QtMessageHandler previous_;
};

TEST(SharedViews, EveryViewLoadsAndRendersWithoutAWarning) {
    // Several snippets choose a state with more to build than the default: the button is loading,
    // the tile opens itself once completed, and the image has a picture to load.
    const char* const views[] = {
        "StackedPageFrame { showFooter: true; sheetTop: 200 }",
        "RoundedContainer { width: 200; height: 100; tappable: true }",
        "AppBarSpacing {}",
        "CircleIconButton { icon: 'assets/icon_info.svg'; doubleTapAction: function() {} }",
        "CustomBackButton {}",
        "CustomCloseButton {}",
        "CloseSdkButton {}",
        "PrimaryButton { label: 'Start'; loading: true }",
        "PoweredByBottom { width: 390 }",
        "ErrorScreen {}",
        "ErrorEmptyKeys {}",
        "EmptyImage { width: 200; height: 120 }",
        "CachedImage { width: 200; height: 120; url: 'qrc:/assets/assessments_thumbnail.png' }",
        "Shimmer { width: 500; TitlePlaceholder {} ListTileContentPlaceholder {} GridContentPlaceholder {} }",
        "InstructionsList { width: 300; texts: ['One', 'Two'] }",
        "CircleCheckboxListTile { title: 'Title'; subtitle: 'Subtitle' }",
        "CustomSlider { maximum: 5; values: [1, 4] }",
        "ExpandedTile { title: Component { Text { text: 'Q' } } content: Component { Item { height: 40 } } "
        "Component.onCompleted: controller.toggle() }",
        "TimerText { seconds: 10 }",
        "PlayerCountdown { seconds: 10; hidden: true }",
        "LeadInHeader { width: 343; label: 'get ready'; seconds: 5; onBackTapped: {} }",
        "InstructionsSwitch { width: 343; showInstructions: true; instructions: ['One', 'Two']; "
        "Rectangle { width: 10; height: 10 } }",
    };
    for (const char* qml : views) {
        QmlWarnings warnings;
        // Must come before the harness is built, or messages left by the previous snippet would be
        // blamed on this one.
        QmlWarnings::seen().clear();
        {
            // The inner scope destroys the harness before the list is checked, so warnings raised
            // while a view is torn down count too.
            ViewHarness view;
            QQuickItem* root = view.load(QStringLiteral("import QtQuick\nimport Kinora\n") + QLatin1String(qml));
            EXPECT_NE(root, nullptr) << qml;
            // Gives timers and animations a second to run, since a binding can also fail after
            // loading. The grab that follows then needs a picture of the result.
            view.advance(1s);
            EXPECT_FALSE(view.grab().isNull()) << qml;
        }
        EXPECT_TRUE(QmlWarnings::seen().isEmpty()) << qml << ": " << QmlWarnings::seen().join(QLatin1Char('\n')).toStdString();
    }
}

TEST(PrimaryButtonView, ShowsTheLabelUpperCasedAndIgnoresTapsWhileLoading) {
    ViewHarness view;
    QQuickItem* root = view.load(QStringLiteral(R"(
        import QtQuick
        import Kinora
        PrimaryButton {
            property int taps: 0
            label: "Confirm"
            action: function() { taps += 1 }
        }
    )"));
    ASSERT_NE(root, nullptr);
    // The tap target is looked up by the name the component gives it, while the counter lives on
    // the loaded root.
    QQuickItem* button = view.find(QStringLiteral("primary-button"));
    QQuickItem* label = view.find(QStringLiteral("primary-button-label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(textOf(label), QStringLiteral("CONFIRM"));
    EXPECT_EQ(property(button, "Accessible.name").toString(), QStringLiteral("CONFIRM"));
    // The snippet sets no size, so 300 by 50 is what the button takes by itself.
    EXPECT_DOUBLE_EQ(button->width(), 300);
    EXPECT_DOUBLE_EQ(button->height(), 50);

    view.tap(button);
    EXPECT_EQ(property(root, "taps").toInt(), 1);

    root->setProperty("loading", true);
    // Lets the view take in the change before visibility is read and more taps are sent.
    view.settle();
    EXPECT_FALSE(label->isVisible());
    EXPECT_TRUE(view.find(QStringLiteral("primary-button-spinner"))->isVisible());
    view.tap(button);
    view.tap(button);
    // The count stays at the 1 from the tap before loading; had the two later taps got through, it
    // would be 3.
    EXPECT_EQ(property(root, "taps").toInt(), 1) << "a loading button takes no taps";
}

// Loads one button whose parent keeps two counters, so a test can tell which handler a tap ended
// in.
class CircleIconButtonView : public ::testing::Test {
protected:
    // The %1 becomes either the double tap action or nothing at all. Leaving the property unset is
    // what the first test depends on, as the button waits for a second tap only when it has such
    // an action.
    QQuickItem* load(bool withDoubleTap) {
        return view.load(QStringLiteral(R"(
            import QtQuick
            import Kinora
            Item {
                property int taps: 0
                property int doubleTaps: 0
                CircleIconButton {
                    objectName: "button"
                    icon: "assets/icon_sound.svg"
                    size: 50
                    onTapped: parent.taps += 1
                    %1
                }
            }
        )")
                             .arg(withDoubleTap ? QStringLiteral("doubleTapAction: function() { parent.doubleTaps += 1 }")
                                                : QString()));
    }
    int count(const char* name) { return property(view.root(), name).toInt(); }

    ViewHarness view;
};

TEST_F(CircleIconButtonView, WithoutADoubleTapActionEveryTapRunsAtOnce) {
    ASSERT_NE(load(false), nullptr);
    QQuickItem* button = view.find(QStringLiteral("button"));
    view.tap(button);
    EXPECT_EQ(count("taps"), 1);
    view.doubleTap(button);
    // Without a double tap action the two presses are two taps: 1 from before plus 2 makes 3.
    EXPECT_EQ(count("taps"), 3);
}

TEST_F(CircleIconButtonView, TellsATapFromADoubleTap) {
    ASSERT_NE(load(true), nullptr);
    QQuickItem* button = view.find(QStringLiteral("button"));

    view.tap(button);
    EXPECT_EQ(count("taps"), 0) << "a single tap waits to see whether a second one follows";
    // After 300 ms no second tap can follow any more, so the held tap is delivered, and only once.
    view.advance(300ms);
    EXPECT_EQ(count("taps"), 1);
    EXPECT_EQ(count("doubleTaps"), 0);

    view.doubleTap(button);
    // Waits far longer than the 300 ms above, so a single tap delivered late after the double tap
    // would be caught by the checks below.
    view.advance(1s);
    EXPECT_EQ(count("doubleTaps"), 1);
    EXPECT_EQ(count("taps"), 1) << "a double tap is not also a tap";
}

/// The module's navigation with the platform's close request counted.
class NavigationViews : public ::testing::Test {
protected:
    /// A view on a page that can pop (or on the module's first page).
    QQuickItem* load(const QString& qml, bool deeperPage) {
        // Each load makes a new harness with its own store, and so a new router on its first page.
        // The navigator is the same object every time, which is why tests that load in a loop
        // reset its count.
        view = std::make_unique<ViewHarness>(std::vector<Override>{systemNavigatorProvider.overrideWithValue(navigator)});
        if (deeperPage) {
            // Pushed before the view is loaded, because the back button decides where it leads
            // when it is built.
            router()->push("/directory");
        }
        return view->load(qml);
    }
    // Goes through the current harness, so it may be called only after load() has made one.
    std::shared_ptr<Router> router() { return view->store().read(routerProvider); }

    std::shared_ptr<CountingNavigator> navigator = std::make_shared<CountingNavigator>();
    std::unique_ptr<ViewHarness> view;
};

TEST_F(NavigationViews, BackButtonPopsOnADeeperPageAndLeavesTheModuleOnTheFirst) {
    // Both passes end with one page but for different reasons: the deeper page is popped from 2 to
    // 1 without a close request, while the first page stays and one request is made.
    for (const bool deeperPage : {true, false}) {
        navigator->closeRequests = 0;
        ASSERT_NE(load(QStringLiteral("import Kinora\nCustomBackButton {}"), deeperPage), nullptr);
        QQuickItem* button = view->find(QStringLiteral("custom-back-button"));
        EXPECT_DOUBLE_EQ(button->width(), 35);
        // Read as its arrow shows, wherever it leads: "Close" is the cross beside it.
        EXPECT_EQ(property(button, "label").toString(), QStringLiteral("Back")) << "deeper page " << deeperPage;
        view->tap(button);
        EXPECT_EQ(router()->pages().size(), 1U) << "deeper page " << deeperPage;
        EXPECT_EQ(navigator->closeRequests, deeperPage ? 0 : 1) << "deeper page " << deeperPage;
    }
}

TEST_F(NavigationViews, BackButtonDecidesWhenItIsBuilt) {
    ASSERT_NE(load(QStringLiteral("import Kinora\nCustomBackButton {}"), false), nullptr);
    // The push comes after the button was built. A button that looked at the stack when tapped
    // would pop this page and leave the request count at 0.
    router()->push("/directory");
    view->tap(view->find(QStringLiteral("custom-back-button")));
    EXPECT_EQ(navigator->closeRequests, 1) << "built on the first page, it leaves the module";
}

TEST_F(NavigationViews, CloseButtonsLeaveTheModuleFromAnyPage) {
    for (const char* name : {"CustomCloseButton", "CloseSdkButton"}) {
        navigator->closeRequests = 0;
        ASSERT_NE(load(QStringLiteral("import Kinora\n%1 {}").arg(QLatin1String(name)), true), nullptr);
        // The snippet is nothing but the button, so the root itself is tapped.
        view->tap(view->root());
        // The directory page was pushed before loading, so one page left means that closing also
        // took the stack back to the start, besides asking the platform once.
        EXPECT_EQ(router()->pages().size(), 1U) << name;
        EXPECT_EQ(navigator->closeRequests, 1) << name;
    }
}

TEST_F(NavigationViews, ErrorScreenShowsTheFixedMessageNotTheErrorAndGoBackPops) {
    // The error text is passed in so that the next check can show it is not what the user reads.
    ASSERT_NE(load(QStringLiteral("import Kinora\nErrorScreen { error: 'Exception: boom' }"), true), nullptr);
    EXPECT_EQ(property(view->find(QStringLiteral("error-screen-message")), "text").toString(),
              QStringLiteral("Something went wrong."));
    QQuickItem* goBack = view->find(QStringLiteral("error-go-back-button"));
    EXPECT_EQ(property(goBack, "Accessible.name").toString(), QStringLiteral("GO BACK"));
    view->tap(goBack);
    EXPECT_EQ(router()->pages().size(), 1U);
    // Going back from a deeper page stays inside the module, so the platform must not be asked to
    // close.
    EXPECT_EQ(navigator->closeRequests, 0);
}

// Follows one stack through a push, a pop, an interrupted push and a clear. Depth and current item
// change at once, while the slide, the hiding of covered pages and the deletion of popped ones
// come later.
TEST(PageStackView, SlidesPagesInAndOutHoldsTapsBackMeanwhileAndKeepsOnlyTheTopShown) {
    AnimationClock clock;
    ViewHarness view;
    // Each page counts its own taps and takes its object name from the properties given to push,
    // so it can be found by the name it was opened with.
    QQuickItem* stack = view.load(QStringLiteral(R"(import QtQuick
import Kinora
PageStack {
    Component {
        id: page
        Rectangle {
            property string name
            property int taps: 0
            objectName: name
            MouseArea { anchors.fill: parent; onClicked: parent.taps++ }
        }
    }
    function open(name, animated) { push(page, { name: name }, animated) }
})"));
    ASSERT_NE(stack, nullptr);
    const auto open = [&](const char* name, bool animated) {
        // Parameters of an untyped QML function are passed as QVariant, so both arguments have to
        // be wrapped or the call would not find the function.
        QMetaObject::invokeMethod(stack, "open", Q_ARG(QVariant, QString::fromLatin1(name)), Q_ARG(QVariant, animated));
    };
    const auto shownPages = [&] {
        QStringList names;
        for (const char* name : {"first", "second", "third", "fourth"}) {
            // A page not yet made or already deleted is not found and is skipped. The names come
            // out in the fixed order of this list and not in stack order.
            if (QQuickItem* page = view.find(QString::fromLatin1(name)); page != nullptr && page->isVisible()) {
                names << QString::fromLatin1(name);
            }
        }
        return names;
    };
    // Once the window renders, Qt may drive the slide in real time instead of the test's clock.
    const auto slideEnds = [&] {
        // Each poll moves the test's clock by 16 ms and also lets real events through, so the
        // slide ends whichever of the two drives it. It gives up after 5 seconds of real time and
        // returns false.
        return QTest::qWaitFor([&] {
            clock.advance(16ms);
            return !stack->property("busy").toBool();
        }, 5000);
    };

    open("first", false);
    QQuickItem* first = view.find(QStringLiteral("first"));
    open("second", true);
    EXPECT_TRUE(stack->property("busy").toBool());
    // Both pages must be visible during the slide; the one underneath is hidden only when it ends.
    EXPECT_EQ(shownPages(), (QStringList{"first", "second"}));
    view.tap(first);
    EXPECT_EQ(first->property("taps").toInt(), 0) << "no taps while pages slide";
    ASSERT_TRUE(slideEnds());
    EXPECT_EQ(shownPages(), QStringList{"second"});
    QQuickItem* second = view.find(QStringLiteral("second"));
    EXPECT_EQ(second->x(), 0);
    view.tap(second);
    EXPECT_EQ(second->property("taps").toInt(), 1);

    // The argument is the index of the page to end on: 0 keeps "first" and removes what lies above
    // it. The two checks that follow run before the slide ends, as the stack must already count
    // the page as gone.
    QMetaObject::invokeMethod(stack, "popTo", Q_ARG(QVariant, 0), Q_ARG(QVariant, true));
    EXPECT_EQ(stack->property("depth").toInt(), 1);
    EXPECT_EQ(stack->property("currentItem").value<QQuickItem*>(), first);
    // The raw pointer dangles once the page is deleted, while a QPointer turns null, which is what
    // makes the deletion visible.
    QPointer<QQuickItem> popped = second;
    ASSERT_TRUE(slideEnds());
    // Deferred deletions wait for the event loop, which a test body does not return to, so they
    // are delivered here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(popped.isNull()) << "a popped page is deleted once it has slid out";
    EXPECT_EQ(shownPages(), QStringList{"first"});
    EXPECT_EQ(first->x(), 0);

    open("third", true);
    // The stack then holds first, third and fourth, hence the depth of 3 below. Only the top one
    // may remain visible, so the interrupted slide must not leave "third" showing.
    open("fourth", true);  // ends the slide of "third" at once
    ASSERT_TRUE(slideEnds());
    EXPECT_EQ(stack->property("depth").toInt(), 3);
    EXPECT_EQ(shownPages(), QStringList{"fourth"});

    QMetaObject::invokeMethod(stack, "clear");
    EXPECT_EQ(stack->property("depth").toInt(), 0);
    EXPECT_EQ(stack->property("currentItem").value<QQuickItem*>(), nullptr);
}

TEST(PoweredByBottomView, ShowsTheLogoAtItsHeightInItsProportions) {
    ViewHarness view;
    ASSERT_NE(view.load(QStringLiteral("import Kinora\nPoweredByBottom { width: 390 }")), nullptr);
    QQuickItem* logo = view.find(QStringLiteral("powered-by-logo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->property("status").toInt(), 1) << "Image.Ready";
    EXPECT_EQ(logo->height(), 16);
    // The width follows from the height: 16 * 178 / 48 is about 59.3. The tolerance of one pixel
    // leaves room for rounding to whole pixels.
    EXPECT_NEAR(logo->width(), 16.0 * 178 / 48, 1.0);
}

TEST(ShimmerView, SweepsOnlyWhileItShowsInAWindowThatShows) {
    ViewHarness view;
    QQuickItem* shimmer =
        view.load(QStringLiteral("import Kinora\nShimmer { width: 300; TitlePlaceholder {} }"));
    ASSERT_NE(shimmer, nullptr);
    EXPECT_TRUE(shimmer->property("sweeping").toBool());

    // Hiding the window changes no property of the shimmer itself, so the sweep has to depend on
    // the window too. The view is settled because window changes arrive as events, whereas the
    // item's own visibility further down takes effect at once.
    view.window().hide();
    view.settle();
    EXPECT_FALSE(shimmer->property("sweeping").toBool()) << "a hidden window draws nothing";
    view.window().show();
    view.settle();
    EXPECT_TRUE(shimmer->property("sweeping").toBool());

    shimmer->setVisible(false);
    EXPECT_FALSE(shimmer->property("sweeping").toBool());
    // Shown again first, so that the animated flag alone can be the reason the sweep stops.
    shimmer->setVisible(true);
    shimmer->setProperty("animated", false);
    EXPECT_FALSE(shimmer->property("sweeping").toBool()) << "a still picture";
}

// The floor is a width the caller will use anyway, so words that cannot exceed it need no
// measuring. The test makes sure that this shortcut never skips a word that matters.
TEST(WordMetricsView, MeasuresEveryWordThatCouldBeWiderThanTheFloor) {
    ViewHarness view;
    QQuickItem* holder = view.load(QStringLiteral(
        "import QtQuick\nimport Kinora\nItem { property alias metrics: m; WordMetrics { id: m; font.pixelSize: 20; "
        "text: 'a Shoulder Reach' } }"));
    ASSERT_NE(holder, nullptr);
    auto* metrics = holder->property("metrics").value<QObject*>();
    ASSERT_NE(metrics, nullptr);
    // Measured before the test sets a floor, and used as the reference for the cases below.
    const double shoulder = metrics->property("widestWord").toDouble();
    ASSERT_GT(shoulder, 0);

    struct Case {
        double floor;
        bool measured;
    };
    // Supposing the widest word is 84 wide, floors of 0, 83 and 42 must all still give 84. The
    // floor just one pixel below is the hardest, as a rough estimate could wrongly rule the word
    // out. With 1e6 the floor itself wins.
    for (const Case c : {Case{0, true}, Case{shoulder - 1, true}, Case{shoulder * 0.5, true}, Case{1e6, false}}) {
        metrics->setProperty("floor", c.floor);
        const double widest = metrics->property("widestWord").toDouble();
        // Compares the larger of the two values and not widestWord alone, because below the floor
        // the metrics may report anything up to it.
        EXPECT_DOUBLE_EQ(std::max(c.floor, widest), c.measured ? shoulder : c.floor) << c.floor;
    }
}

TEST(CachedImageView, WithoutAUrlShowsTheEmptyImage) {
    ViewHarness view;
    ASSERT_NE(view.load(QStringLiteral("import Kinora\nCachedImage { width: 200; height: 120 }")), nullptr);
    QQuickItem* empty = view.find(QStringLiteral("empty-image"));
    ASSERT_NE(empty, nullptr);
    // Both items exist either way, so it is their visibility that tells which one is shown.
    EXPECT_TRUE(empty->isVisible());
    EXPECT_FALSE(view.find(QStringLiteral("cached-image-picture"))->isVisible());
}

TEST(CircleCheckboxListTileView, TappingTheBoxAsksForTheNewValueWithoutKeepingOne) {
    ViewHarness view;
    QQuickItem* root = view.load(QStringLiteral(R"(
        import QtQuick
        import Kinora
        CircleCheckboxListTile {
            property var asked: []
            width: 300
            title: "Dumbbells"
            value: true
            onToggled: (next) => { asked = asked.concat([next]) }
        }
    )"));
    ASSERT_NE(root, nullptr);
    view.tap(view.find(QStringLiteral("circle-checkbox")));
    view.tap(view.find(QStringLiteral("circle-checkbox")));
    // The value is true and stays true, so both taps ask for false. A tile that kept the new value
    // itself would have asked for false and then true.
    EXPECT_EQ(property(root, "asked").toList(), (QVariantList{false, false}));
    EXPECT_TRUE(property(root, "value").toBool());
}

// Uses one row for both gestures, and the drag begins only after the shade of the tap has faded to
// 0.
TEST(InkOverlayView, APressFadesTheShadeInAndOutAndADragTakesItAwayAtOnce) {
    AnimationClock clock;
    ViewHarness view;
    // Twenty rows of 100 with gaps of 8 make 2152 pixels of content, which gives the drag
    // something to scroll.
    QQuickItem* list = view.load(QStringLiteral(R"(
        import QtQuick
        import Kinora
        ListView {
            model: 20
            spacing: 8
            delegate: RoundedContainer {
                width: 300; height: 100; tappable: true
                Accessible.name: "Row " + (index + 1)
            }
        }
    )"));
    ASSERT_NE(list, nullptr);
    QQuickItem* ink = view.find(QStringLiteral("ink-overlay"));
    ASSERT_NE(ink, nullptr);
    const auto shade = [ink] { return ink->opacity(); };
    // The middle of a row of 300 by 100, turned into window coordinates once. It stays fixed while
    // the list moves, as a finger's path would.
    const QPoint onRow = ink->mapToScene(QPointF(150, 50)).toPoint();

    // A tap: the shade fades in while pressed and out after the release.
    QTest::mousePress(&view.window(), Qt::LeftButton, Qt::NoModifier, onRow);
    view.settle();
    // Stops partway through the fade. The wide limits prove that the shade is neither still absent
    // nor already full, without tying the test to an exact curve.
    clock.advance(75ms);
    EXPECT_GT(shade(), 0.2);
    EXPECT_LT(shade(), 0.8);
    // With the 75 ms before it this makes 275 ms, by which time the fade must be complete.
    clock.advance(200ms);
    EXPECT_DOUBLE_EQ(shade(), 1.0);
    QTest::mouseRelease(&view.window(), Qt::LeftButton, Qt::NoModifier, onRow);
    view.settle();
    clock.advance(75ms);
    EXPECT_GT(shade(), 0.2) << "the shade fades out";
    clock.advance(200ms);
    EXPECT_DOUBLE_EQ(shade(), 0.0);

    // A press that becomes a drag of the list: the shade is gone by the time the finger lifts.
    QTest::mousePress(&view.window(), Qt::LeftButton, Qt::NoModifier, onRow);
    clock.advance(100ms);
    // The shade must be there before the drag starts, or its absence at the end would prove
    // nothing.
    ASSERT_GT(shade(), 0.2);
    // Six moves of 40 pixels upward end 240 pixels away, where the button is then released. Moving
    // in steps lets the list see a drag and take the press over from the row.
    for (int step = 1; step <= 6; ++step) {
        QTest::mouseMove(&view.window(), onRow - QPoint(0, step * 40));
    }
    QTest::mouseRelease(&view.window(), Qt::LeftButton, Qt::NoModifier, onRow - QPoint(0, 240));
    view.settle();
    EXPECT_GT(property(list, "contentY").toDouble(), 100.0) << "the list moved";
    // The clock has not been advanced since the shade was seen above 0.2, so it cannot have faded
    // out in the usual way and must have been removed at once.
    EXPECT_DOUBLE_EQ(shade(), 0.0);
}

TEST(CustomSliderView, DraggingAHandleReportsWholeValuesAndTheRelease) {
    ViewHarness view;
    // The item around the slider stores the last list it was given by each signal, so the two can
    // be compared separately.
    QQuickItem* root = view.load(QStringLiteral(R"(
        import QtQuick
        import Kinora
        Item {
            width: 332
            height: 100
            property var dragged: []
            property var completed: []
            CustomSlider {
                width: 332
                maximum: 10
                values: [2, 8]
                onDragging: (v) => { parent.dragged = v }
                onDragCompleted: (v) => { parent.completed = v }
            }
        }
    )"));
    ASSERT_NE(root, nullptr);
    QQuickItem* slider = view.find(QStringLiteral("custom-slider"));
    QQuickItem* handle = view.find(QStringLiteral("custom-slider-second-handle"));
    ASSERT_NE(handle, nullptr);
    const QPointF centre(handle->width() / 2, handle->height() / 2);
    // The drag is given in the slider's coordinates, so the centre of the handle is converted from
    // its own.
    const QPointF onSlider = handle->mapToItem(slider, centre);
    // The track is 300 wide for 0..10: 30 per step; from 8 to 5.
    view.drag(slider, onSlider, onSlider - QPointF(90, 0));
    // Both values are reported although one handle moved: the first keeps its 2, and the second
    // goes from 8 down three steps to 5.
    EXPECT_EQ(property(root, "completed").toList(), (QVariantList{2.0, 5.0}));
    // Each report replaces the one before, so this is the last value seen while dragging, and it
    // must agree with the one given on release.
    EXPECT_EQ(property(root, "dragged").toList(), (QVariantList{2.0, 5.0}));
}

}  // namespace
}  // namespace kinora::testing
