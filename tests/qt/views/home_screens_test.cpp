/*
 * Loads one home screen at a time as a bare QML component and checks what it shows and what its
 * controls do to the router, the host channel and the close requests. Test data goes into the fake
 * backend or the module keys first, then the screen is loaded, then virtual time is moved on until
 * the answers have arrived. Expected values are compared with state read back through the
 * providers, the visual items found by object name, and the messages that reached the host's end.
 * Animations run on a clock of their own, so a test that follows them advances both clocks.
 */
#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "counting_navigator.h"
#include "../../core/fakes/fake_health_score_repository.h"
#include "../../core/fakes/loopback_messenger.h"
#include "animation_clock.h"
#include "core/async/virtual_event_loop.h"
#include "core/channel/standard_method_codec.h"
#include "navigation/router_provider.h"
#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"
#include "ports/port_providers.h"
#include "services/method_channel.h"
#include "view_harness.h"
#include "view_queries.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

/// The home screens and the health score in a module that a host has started, with the host's
/// end of the channel and the platform's close request recorded. The health score backend is a
/// fake whose calls take one virtual second each.
class HomeScreens : public ::testing::Test {
protected:
    // Reading the provider runs the override below, which fills backend. Without this read, tests
    // that set backend->flags before loading a screen would go through a null pointer.
    HomeScreens() { view.store().read(healthScoreRepositoryProvider); }

    // Applies the keys as one update and settles, so the router has taken up the starting page
    // before a test loads a view or pops back to it.
    void startOn(const std::string& startingPage) {
        ModuleKeysUpdate update;
        update.apiKey = "key";
        update.userId = "u-1";
        update.startingPage = startingPage;
        view.store().notifier(moduleKeysManagerProvider).updateModuleKeys(update);
        view.settle();
    }
    std::shared_ptr<Router> router() { return view.store().read(routerProvider); }
    // Puts the two imports in front, so callers pass the root element alone. The tests check the
    // result against null before they look for items in it.
    QQuickItem* load(const QString& qml) {
        return view.load(QStringLiteral("import QtQuick\nimport Kinora\n") + qml);
    }

    /// The "receiveResult" texts that reached the host.
    std::vector<std::string> countersSent() {
        // The messenger pair is built on this loop, so it has to run before received() is read, or
        // messages still waiting on it would be missed.
        hostLoop.runPending();
        std::vector<std::string> sent;
        // Decodes each message and keeps the arguments of the matching calls in order of arrival,
        // so a result sent twice shows up as two entries.
        for (const auto& received : hostEnd->received()) {
            const MethodCall call = StandardMethodCodec::decodeMethodCall(received.message);
            if (call.method == "receiveResult") {
                sent.push_back(call.arguments.get<std::string>());
            }
        }
        return sent;
    }

    std::vector<QQuickItem*> shown(const char* objectName) { return shownItems(view, objectName); }
    std::vector<QString> flagLabels() {
        std::vector<QString> labels;
        for (QQuickItem* label : shown("body-flag-label")) {
            labels.push_back(textOf(label));
        }
        return labels;
    }

    // Declared ahead of the messenger pair that is built on it: members are built in declaration
    // order and destroyed in reverse, so the loop outlives both ends.
    VirtualEventLoop hostLoop;
    std::pair<std::shared_ptr<fakes::LoopbackMessenger>, std::shared_ptr<fakes::LoopbackMessenger>> ends =
        fakes::LoopbackMessenger::pair(hostLoop);
    // The module is given ends.first, so what it sends is read from this end.
    std::shared_ptr<fakes::LoopbackMessenger> hostEnd = ends.second;
    std::shared_ptr<CountingNavigator> navigator = std::make_shared<CountingNavigator>();
    // Null until the provider override below first runs. It stands before the view because that
    // lambda assigns it, so the pointer is built before the view and destroyed after it.
    std::shared_ptr<fakes::FakeHealthScoreRepository> backend;
    ViewHarness view{{systemNavigatorProvider.overrideWithValue(navigator),
                      binaryMessengerProvider.overrideWithValue(ends.first),
                      healthScoreRepositoryProvider.overrideWith([this](Ref& ref) {
                          // One fake for the whole test, whichever repository instance asks.
                          if (!backend) {
                              backend = std::make_shared<fakes::FakeHealthScoreRepository>(ref.loop());
                          }
                          return std::static_pointer_cast<IHealthScoreRepository>(backend);
                      })}};
};

// Builds flags in the order given with ids counting from 1, so Neck and Hips as the first two
// pairs get 1 and 2. The status is passed on with its letter case unchanged, which the colour test
// depends on.
std::vector<UserBodyFlag> flags(std::vector<std::pair<const char*, const char*>> labelsAndStatuses) {
    std::vector<UserBodyFlag> result;
    std::int64_t id = 0;
    for (const auto& [label, status] : labelsAndStatuses) {
        result.push_back({.bodySegmentId = ++id, .status = status, .label = label});
    }
    return result;
}

// ---- the dashboard ----

TEST_F(HomeScreens, EveryDashboardTilePushesItsRouteAndBackReturnsToTheDashboard) {
    startOn("movement-health-dashboard");
    ASSERT_NE(load(QStringLiteral("MovementHealthDashboard {}")), nullptr);
    const auto tiles = view.findAll(QStringLiteral("dashboard-tile"));
    // The loop below indexes expected by tile position, so the count must match first: a sixth
    // tile would read past the array, and a missing one would go unnoticed.
    ASSERT_EQ(tiles.size(), 5U);
    const struct {
        const char* title;
        const char* route;
    } expected[] = {{"Assessments", "/assessments"},
                    {"Prescriptions", "/prescriptions"},
                    {"Session Builder", "/workout"},
                    {"Your Sessions", "/minis"},
                    {"kinora Health Score", "/health-score"}};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(property(tiles[i], "Accessible.name").toString(), QLatin1String(expected[i].title));
        view.tap(tiles[i]);
        EXPECT_EQ(router()->currentLocation(), expected[i].route) << expected[i].title;
        // Popping puts the router back on the dashboard, so the next tile is pushed from the same
        // place and a wrong route cannot carry over.
        router()->pop();
        view.settle();
        EXPECT_EQ(router()->currentLocation(), "/movement-health-dashboard");
    }
}

TEST_F(HomeScreens, ALongDescriptionIsCutAtTheSecondLine) {
    // Sixty repeats of a five-character word make 300 characters, far more than two lines hold at
    // a width of 200.
    ASSERT_NE(load(QStringLiteral("DashboardTile { width: 200; title: 'T'; icon: 'assets/icon_minis.svg'; "
                                  "description: 'word '.repeat(60) }")),
              nullptr);
    QQuickItem* description = view.find(QStringLiteral("dashboard-tile-description"));
    // Both checks are needed: a text that just fits also has two lines, and a truncated one could
    // have been cut at another line.
    EXPECT_EQ(property(description, "lineCount").toInt(), 2);
    EXPECT_TRUE(property(description, "truncated").toBool());
}

// ---- the directory ----

TEST_F(HomeScreens, DirectoryCloseButtonSendsTheCountersAndClosesTheModule) {
    startOn("directory");
    // Counts one submission first, so the counters sent are not those of an untouched start.
    view.store().notifier(usageDataManagerProvider).incrementAssessmentsSubmitted();
    ASSERT_NE(load(QStringLiteral("DirectoryScreen {}")), nullptr);
    view.tap(view.find(QStringLiteral("close-sdk-button")));
    view.settle();
    EXPECT_EQ(navigator->closeRequests, 1);
    // The expected list has one entry, so the test fails both when nothing is sent and when the
    // counters are sent twice.
    EXPECT_EQ(countersSent(), std::vector<std::string>{view.store().read(usageDataManagerProvider).toJson()});
}

TEST_F(HomeScreens, DirectoryPicturesOpenTheAssessmentsAndThePrescriptions) {
    startOn("directory");
    ASSERT_NE(load(QStringLiteral("DirectoryScreen {}")), nullptr);
    for (const auto& [entry, route] : {std::pair{"directory-assessments", "/assessments"},
                                       std::pair{"directory-prescriptions", "/prescriptions"}}) {
        view.tap(view.find(QLatin1String(entry)));
        EXPECT_EQ(router()->currentLocation(), route);
        router()->pop();
        view.settle();
    }
    // Opening a page from the directory must stay inside the module, so no close request may have
    // been made.
    EXPECT_EQ(navigator->closeRequests, 0);
}

TEST_F(HomeScreens, DirectoryHeadingsTakeTheThemeColoursDeepenedOnlyWhereTooLightToRead) {
    const struct {
        const char* colors;
        QColor assessments;
        QColor prescriptions;
    } cases[] = {
        // The default green is 2.3:1 on white: its swatch's shade 700 is the first to reach 3:1.
        {"{}", QColor::fromRgba(0xFF3E66B9), QColor::fromRgba(0xFF2D9986)},
        {R"({"assessments": "#112233", "prescriptions": "#8A1538"})", QColor::fromRgba(0xFF112233),
         QColor::fromRgba(0xFF8A1538)},
    };
    for (const auto& c : cases) {
        // The case's colours are spliced in as raw JSON and the two closing braces end the theme
        // and the whole message. For the first case the tail reads "theme": {"colors": {}}}, a
        // theme that names no colours and so leaves the defaults.
        view.store().notifier(moduleKeysManagerProvider)
            .updateModuleKeys(parseModuleKeysMessage(std::string(R"({"apiKey": "k", "userId": "u", "theme": {"colors": )") +
                                                     c.colors + "}}"));
        ASSERT_NE(load(QStringLiteral("DirectoryScreen {}")), nullptr);
        EXPECT_EQ(property(view.find(QStringLiteral("directory-assessments-heading")), "color").value<QColor>(),
                  c.assessments) << c.colors;
        EXPECT_EQ(property(view.find(QStringLiteral("directory-prescriptions-heading")), "color").value<QColor>(),
                  c.prescriptions) << c.colors;
    }
}

// ---- the health score ----

TEST_F(HomeScreens, HealthScoreShowsFourFlagsWithoutTheButtonInTheirColours) {
    // A score of zero is a real result and must appear as the text 0, not as a missing value.
    backend->score = 0;
    // Four flags are the case where all are listed without a button; the five in the next test
    // fold to three. The last status is written "Red" to show that matching is case-sensitive: it
    // gets black, not the colour of RED.
    backend->flags = flags({{"Neck", "RED"}, {"Hips", "YELLOW"}, {"Knees", "GREEN"}, {"Ankles", "Red"}});
    ASSERT_NE(load(QStringLiteral("HealthScoreScreen {}")), nullptr);
    EXPECT_NE(view.find(QStringLiteral("health-score-loading")), nullptr);
    // Each fake call takes one second, so two seconds cover the score and the flags even if one
    // waits for the other.
    view.advance(2s);

    EXPECT_EQ(flagLabels(), (std::vector<QString>{"Neck", "Hips", "Knees", "Ankles"}));
    EXPECT_TRUE(shown("see-all-button").empty());
    EXPECT_EQ(textOf(view.find(QStringLiteral("health-score-value"))), QStringLiteral("0"));
    std::vector<QColor> colours;
    for (QQuickItem* square : shown("body-flag-square")) {
        colours.push_back(property(square, "color").value<QColor>());
    }
    EXPECT_EQ(colours, (std::vector<QColor>{QColor::fromRgba(0xFFF05449), QColor::fromRgba(0xFFF1E643),
                                            QColor::fromRgba(0xFF38BFA7), QColor(Qt::black)}));
}

TEST_F(HomeScreens, SeeAllShowsEveryFlagAndFoldsTheHeaderAndSeeLessUndoesIt) {
    // Holds the animations still until clock.advance is called. That is why the arc is still at 0
    // below although view.advance has already moved the event loop by two seconds.
    AnimationClock clock;
    backend->score = 72;
    backend->flags = flags({{"Neck", "RED"}, {"Shoulders", "GREEN"}, {"Core", "GREEN"}, {"Hips", "YELLOW"},
                            {"Knees", "RED"}});
    ASSERT_NE(load(QStringLiteral("HealthScoreScreen {}")), nullptr);
    view.advance(2s);
    QQuickItem* ring = view.find(QStringLiteral("score-ring"));
    const auto arc = [&] { return property(ring, "shownProgress").toDouble(); };
    EXPECT_EQ(arc(), 0) << "the arc sweeps in from empty";
    // A score of 72 fills 0.72 of the ring. At 250 ms the arc must be beyond half of that, 0.36,
    // yet not finished; the further 300 ms bring the total to 550 ms, by which time it has
    // arrived.
    clock.advance(250ms);
    EXPECT_GT(arc(), 0.36) << "easing out: past half the way at half the time";
    EXPECT_LT(arc(), 0.72);
    clock.advance(300ms);
    EXPECT_DOUBLE_EQ(arc(), 0.72);

    QQuickItem* header = view.find(QStringLiteral("health-score-header"));
    QQuickItem* card = view.find(QStringLiteral("health-score-card"));
    // Taken while the header is unfolded, as the reference for the half-folded check and for the
    // full height after SEE LESS.
    const qreal headerHeight = header->height();
    ASSERT_GT(headerHeight, 0);
    EXPECT_EQ(flagLabels(), (std::vector<QString>{"Neck", "Shoulders", "Core"}));
    EXPECT_EQ(textOf(view.find(QStringLiteral("see-all-label"))), QStringLiteral("SEE ALL"));
    EXPECT_EQ(card->size(), QSizeF(275, 235));

    view.tap(view.find(QStringLiteral("see-all-button")));
    // The list and the button's label change with the tap itself, before the animation clock
    // moves; the header and the card reach their new sizes as it advances.
    EXPECT_EQ(flagLabels(), (std::vector<QString>{"Neck", "Shoulders", "Core", "Hips", "Knees"}));
    EXPECT_EQ(textOf(view.find(QStringLiteral("see-all-label"))), QStringLiteral("SEE LESS"));
    clock.advance(250ms);
    EXPECT_GT(header->height(), 0) << "the header folds over 500 ms";
    EXPECT_LT(header->height(), headerHeight);
    clock.advance(300ms);
    EXPECT_EQ(header->height(), 0);
    EXPECT_EQ(card->size(), QSizeF(200, 180));

    view.tap(view.find(QStringLiteral("see-all-button")));
    clock.advance(600ms);
    EXPECT_EQ(flagLabels(), (std::vector<QString>{"Neck", "Shoulders", "Core"}));
    EXPECT_EQ(textOf(view.find(QStringLiteral("see-all-label"))), QStringLiteral("SEE ALL"));
    EXPECT_EQ(header->height(), headerHeight);
    EXPECT_EQ(card->size(), QSizeF(275, 235));
}

TEST_F(HomeScreens, HealthScoreShowsTheErrorViewWhenTheFlagsFail) {
    backend->flags = flags({{"Neck", "RED"}});
    // Failures are keyed by method name, so the flags call alone fails here. That one failure is
    // enough to replace the whole content with the error view.
    backend->failures = {{"getUserBodyFlags", "offline"}};
    ASSERT_NE(load(QStringLiteral("HealthScoreScreen {}")), nullptr);
    view.advance(2s);
    EXPECT_NE(view.find(QStringLiteral("error-screen")), nullptr);
    EXPECT_EQ(view.find(QStringLiteral("health-score-content")), nullptr);
}

// ---- all of them ----

TEST_F(HomeScreens, EveryControlHasAnAccessibleName) {
    startOn("movement-health-dashboard");
    // Five flags make the see-all button appear, so it is included in the name check.
    backend->flags = flags({{"Neck", "RED"}, {"Shoulders", "GREEN"}, {"Core", "GREEN"}, {"Hips", "YELLOW"},
                            {"Knees", "RED"}});
    for (const char* screen : {"DirectoryScreen {}", "MovementHealthDashboard {}", "HealthScoreScreen {}"}) {
        ASSERT_NE(load(QLatin1String(screen)), nullptr) << screen;
        // Gives the health score time to get past its loading view; otherwise its content would
        // not be there to check.
        view.advance(2s);
        const QStringList unnamed = unnamedControls(view.root());
        EXPECT_TRUE(unnamed.isEmpty()) << screen << ": " << unnamed.join(QStringLiteral(", ")).toStdString();
    }
    // Looks at the screen loaded last, so HealthScoreScreen has to stay at the end of the list. It
    // guards against the name check passing just because the button was not there.
    EXPECT_FALSE(shown("see-all-button").empty()) << "the list button was among the controls";
}

}  // namespace
}  // namespace kinora::testing
