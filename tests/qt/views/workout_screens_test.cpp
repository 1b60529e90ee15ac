/*
 * Drives the workout screens (ready-made list, session builder, loading, overview) through a
 * ViewHarness whose repository is replaced by a fake, and checks what they show, where they
 * navigate and what they ask of the backend. A test first sets the module keys with startOn, fills
 * the fake, loads a piece of QML and then advances virtual time until the answers have arrived.
 * Items are found by objectName and read as displayed text, while navigation and selection are
 * read from the store the screens share. The builder tests add helpers for four tiles whose
 * animations run in real time, so those are polled instead of advanced.
 */
#include <QTest>
#include <QQmlContext>
#include <QQmlProperty>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../../core/fakes/fake_workout_repository.h"
#include "features/workout/presentation/controllers/selected_workout_id.h"
#include "navigation/router_provider.h"
#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"
#include "animation_clock.h"
#include "phone_sizes.h"
#include "view_queries.h"
#include "view_harness.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

// The id also makes the name, so id 7 is found on screen as "Workout 7". Without tags a template
// matches no category and shows up only in the plain grid or among the recommended ones.
WorkoutTemplate makeTemplate(std::int64_t id, std::vector<std::string> tags = {}) {
    return WorkoutTemplate{.id = id, .name = "Workout " + std::to_string(id), .duration = 10, .tags = std::move(tags)};
}

// Fills only the name and a video address made from it; the other fields keep their defaults.
WorkoutExercise exercise(const std::string& name) {
    WorkoutExercise entry;
    entry.exerciseData.name = name;
    entry.exerciseData.exerciseVideoUrl = "https://media.test/" + name + ".mp4";
    return entry;
}

/// Blocks of 3 and 4 exercises, repeated 2 and 3 times, 1799 seconds long, no equipment.
Workout sampleWorkout() {
    Workout workout;
    auto& body = workout.workoutTemplateBody;
    // The uneven spaces and capitals are deliberate input: the overview is expected to show
    // "Morning Mobility Flow".
    body.workoutName = "morning   MOBILITY flow";
    // One second short of 30 minutes, so a screen that rounds up or to the nearest minute is told
    // apart from one that cuts off: 1799 / 60 gives 29, with 59 left over.
    body.workoutDuration = 1799;
    body.workoutModality = "Mobility";
    body.workoutAreaOfBody = "Full body";
    body.workoutDescription = "Loosen up";
    body.workoutBlocks = {
        WorkoutBlock{.workoutExercises = {exercise("Squat"), exercise("Lunge"), exercise("Plank")},
                     .blockName = "Warm-up",
                     .numberOfRepetitions = 2},
        WorkoutBlock{.workoutExercises = {exercise("Bridge"), exercise("Push-up"), exercise("Row"), exercise("Curl")},
                     .blockName = "Main circuit",
                     .numberOfRepetitions = 3},
    };
    return workout;
}

/// The workout screens over a fake backend (each call takes one virtual second).
class WorkoutScreens : public ::testing::Test {
protected:
    // Reading the provider runs the override below, which is what fills `backend`. Without this
    // read a test would write its answers through a null pointer.
    WorkoutScreens() { view.store().read(workoutRepositoryProvider); }

    // Sets the module keys and lets the store take them in before any QML is loaded.
    // `startingPage` becomes the page at the bottom of the router's stack, so "minis" is where
    // going back ends. The user id given here turns up again in the calls the fake records.
    void startOn(const std::string& startingPage, std::vector<nlohmann::ordered_json> categories = {}) {
        ModuleKeysUpdate update;
        update.apiKey = "key";
        update.userId = "u-1";
        update.startingPage = startingPage;
        update.workoutCategories = std::move(categories);
        view.store().notifier(moduleKeysManagerProvider).updateModuleKeys(update);
        view.settle();
    }

    std::shared_ptr<Router> router() { return view.store().read(routerProvider); }
    // The location of the topmost page. The harness shows whatever QML was loaded, so a navigation
    // is seen here and not as a change of screen.
    std::string location() { return router()->currentPage().location; }

    QQuickItem* load(const QString& qml) { return view.load(QStringLiteral("import QtQuick\nimport Kinora\n") + qml); }

    // Keeps the items that are effectively visible: one inside a hidden parent is left out, while
    // one merely scrolled out of sight still counts. Tests that count how many delegates were made
    // therefore use findAll directly.
    std::vector<QQuickItem*> shown(const char* objectName) {
        std::vector<QQuickItem*> visible;
        for (QQuickItem* item : view.findAll(QLatin1String(objectName))) {
            if (item->isVisible()) {
                visible.push_back(item);
            }
        }
        return visible;
    }
    // The first match, or null when none shows. The text must be given as displayed, so upper-case
    // for a label whose font capitalises it.
    QQuickItem* shownWithText(const char* objectName, const QString& text) {
        for (QQuickItem* item : shown(objectName)) {
            if (textOf(item) == text) {
                return item;
            }
        }
        return nullptr;
    }
    // Comparing the whole list checks the number of items and their order along with the texts; an
    // empty list means that nothing of that name shows.
    QStringList texts(const char* objectName) {
        QStringList result;
        for (QQuickItem* item : shown(objectName)) {
            result << textOf(item);
        }
        return result;
    }

    // Declared before `view` so that it is already constructed when the override assigns it, and
    // is destroyed only after the view and its store.
    std::shared_ptr<fakes::FakeWorkoutRepository> backend;
    // The override runs on the first read of the provider, not here. It keeps a typed pointer to
    // the fake for the tests, while the store sees only the interface.
    ViewHarness view{{workoutRepositoryProvider.overrideWith([this](Ref& ref) {
        backend = std::make_shared<fakes::FakeWorkoutRepository>(ref.loop());
        return std::static_pointer_cast<IWorkoutRepository>(backend);
    })}};
};

// ---- ready-made workouts ----

TEST_F(WorkoutScreens, ReadyMadeWorkoutsShowTheBodyTheirStateCallsFor) {
    using nlohmann::ordered_json;
    // The templates are tagged "strength" and "cardio" in every case. "Yoga" with the tag "yoga"
    // matches neither, so the second case expects no heading for it. In the third case the tag
    // "Strength" differs from "strength" only by its capital and must not match, which leaves the
    // empty text.
    const struct {
        const char* name;
        std::vector<ordered_json> categories;
        const char* shownBody;
        QStringList headings;
    } cases[] = {
        {"no category: every workout in the grid", {}, "workouts-section", {}},
        {"categories: recommended, then the matching ones",
         {ordered_json{{"name", "Strength"}, {"tags", {"strength"}}}, ordered_json{{"name", "Yoga"}, {"tags", {"yoga"}}}},
         "recommended-workouts-section",
         {"RECOMMENDED FOR YOU", "STRENGTH"}},
        {"no category matches and nothing recommended: the empty text",
         {ordered_json{{"name", "Yoga"}, {"tags", {"Strength"}}}},
         "workout-pregenerated-empty-view",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes down the previous case's view before the keys and the backend's answers change, so
        // each case starts again from the loading state.
        view.unload();
        startOn("minis", c.categories);
        backend->templates = {makeTemplate(1, {"strength"}), makeTemplate(2, {"cardio"})};
        // Only the case with two categories gets a recommended workout; the third needs none for
        // its empty text.
        backend->recommended = c.categories.size() == 2 ? std::vector{makeTemplate(2)} : std::vector<WorkoutTemplate>{};

        ASSERT_NE(load(QStringLiteral("WorkoutPregeneratedList {}")), nullptr);
        // A fake call takes one virtual second, so right after loading no answer can be there yet;
        // the two seconds below let them arrive.
        EXPECT_FALSE(shown("workout-pregenerated-loading").empty());
        view.advance(2s);
        EXPECT_TRUE(shown("workout-pregenerated-loading").empty());
        EXPECT_FALSE(shown(c.shownBody).empty());
        EXPECT_EQ(texts("workout-pregenerated-title"), QStringList{QStringLiteral("Your Sessions")});
        // Recommended headings are put first by this sum, whatever their place on screen, so the
        // comparison does not check that they stand above the categories.
        QStringList headings = texts("recommended-heading") + texts("workout-category-name");
        EXPECT_EQ(headings, c.headings);
    }
}

TEST_F(WorkoutScreens, TappingAWorkoutInACategoryRowSelectsItAndOpensTheLoadingScreen) {
    startOn("minis", {nlohmann::ordered_json{{"name", "Strength"}, {"tags", {"strength"}}}});
    backend->templates = {makeTemplate(7, {"strength"})};
    ASSERT_NE(load(QStringLiteral("WorkoutPregeneratedList {}")), nullptr);
    view.advance(2s);

    // The picture item carries the workout's name as its text, which is why it can be looked up by
    // "Workout 7".
    view.tap(shownWithText("workout-item-picture", QStringLiteral("Workout 7")));
    EXPECT_EQ(view.store().read(selectedWorkoutIdProvider), std::optional<std::int64_t>(7));
    EXPECT_EQ(location(), "/buildr-session-loading");
}

// Counts with findAll, so delegates that were made but are hidden count as well. The lower bound
// keeps an empty grid from passing; the upper one fails if anything near one delegate for each of
// the 200 workouts is made.
TEST_F(WorkoutScreens, ALongGridMakesDelegatesOnlyForTheRowsInView) {
    startOn("minis");
    for (std::int64_t id = 1; id <= 200; ++id) {
        backend->templates.push_back(makeTemplate(id));
    }
    ASSERT_NE(load(QStringLiteral("WorkoutPregeneratedList {}")), nullptr);
    view.advance(2s);
    const auto made = view.findAll(QStringLiteral("workout-item")).size();
    EXPECT_GT(made, 2u);
    EXPECT_LT(made, 30u);
}

TEST_F(WorkoutScreens, ReadyMadeWorkoutsShowTheErrorScreenWhenTheBackendFails) {
    startOn("minis");
    // Failures are keyed by the name of the repository call. This must be set before the load,
    // which is when the list asks.
    backend->failures["getPregeneratedWorkouts"] = "down";
    ASSERT_NE(load(QStringLiteral("WorkoutPregeneratedList {}")), nullptr);
    view.advance(2s);
    EXPECT_FALSE(shown("error-screen").empty());
}

// ---- the session builder ----

class SessionBuilder : public WorkoutScreens {
protected:
    // Answers are put into the fake between startOn and the load, because the builder asks as soon
    // as it is created. A failed ASSERT here leaves only this function, and the test goes on.
    // Tests that use answerUpToTheFocus must offer 20 minutes and "Upper body" among the
    // attributes.
    void open(TemplateAttributes attributes = {.modality = {"Strength", "Mobility"},
                                               .duration = {20, 40},
                                               .areaOfBody = {"Upper body"}}) {
        startOn("workout");
        backend->attributes = std::move(attributes);
        // Kettlebell before Band is the order the summary must keep, and the id 3 is what the
        // request for a workout must carry.
        backend->equipment = {{.id = 3, .label = "Kettlebell"}, {.id = 8, .label = "Band"}};
        // The loading screen comes over the builder, which stays below it.
        ASSERT_NE(load(QStringLiteral("Item { BuildrSessionInput { anchors.fill: parent }\n"
                                      "Loader { objectName: 'loading-slot'; anchors.fill: parent; active: false\n"
                                      "sourceComponent: BuildrSessionLoading {} } }")),
                  nullptr);
        EXPECT_FALSE(shown("session-builder-loading").empty());
        view.advance(2s);
    }
    // Stands in for the router's page change: the loader puts the loading screen over the builder,
    // so the builder stays alive and its reset can be observed.
    void showLoadingScreen() {
        view.find(QStringLiteral("loading-slot"))->setProperty("active", true);
        view.settle();
    }
    // Tiles are numbered from 0 in the order Time, Equipment, Body Area, Focus.
    QQuickItem* tile(int index) { return view.find(QStringLiteral("expanded-tile-%1").arg(index)); }
    bool tileOpen(int index) { return property(tile(index), "expanded").toBool(); }
    /// The item of that name inside tile `index`.
    QQuickItem* inTile(int index, const char* objectName) {
        // The tiles repeat the same object names inside, so a match counts only if this tile is
        // one of its ancestors. The result is null when the tile holds no such item.
        for (QQuickItem* item : view.findAll(QLatin1String(objectName))) {
            if (tile(index)->isAncestorOf(item)) {
                return item;
            }
        }
        return nullptr;
    }
    /// Taps the header of tile `index` and waits until every tile has finished opening or closing
    /// (the animation runs on Qt's own clock; each step settles, so the layout follows it).
    void openTile(int index) {
        // Does not check that the tile opened: a tile that refuses stays closed, which also counts
        // as settled. Tests that care ask tileOpen afterwards.
        view.tap(inTile(index, "expanded-tile-header"));
        EXPECT_TRUE(settledWithin([this] { return tilesSettled(); }));
    }
    // Polls for up to three seconds of real time while Qt's event loop runs, settling the store
    // before each check. Returns false on timeout, so the caller has to expect true.
    template <typename Condition>
    bool settledWithin(Condition condition) {
        return QTest::qWaitFor([&] {
            view.settle();
            return condition();
        }, 3000);
    }
    // The item around the content is what grows and shrinks. An open tile is at rest when that
    // item is 24 taller than the content's implicit height, a closed one when it has no height:
    // content of 100 needs 124, give or take half a pixel.
    bool tilesSettled() {
        for (int index = 0; index < 4; ++index) {
            QQuickItem* content = inTile(index, "expanded-tile-content");
            const qreal target = tileOpen(index) ? content->implicitHeight() + 24 : 0;
            if (std::abs(content->parentItem()->height() - target) > 0.5) {
                return false;
            }
        }
        return true;
    }
    void choose(const QString& answer) {
        QQuickItem* button = shownWithText("answer-button", answer);
        // Reports the missing answer by name and carries on, instead of passing null to the tap.
        if (button == nullptr) {
            ADD_FAILURE() << "no answer " << answer.toStdString() << " shows";
            return;
        }
        view.tap(button);
        view.settle();
    }
    // One entry per tile, empty where nothing is chosen. A tile without a summary item would give
    // "<missing>" and so cannot pass for an unanswered one.
    QStringList summaries() {
        QStringList result;
        for (int index = 0; index < 4; ++index) {
            result << textOf(inTile(index, "question-tile-summary"));
        }
        return result;
    }
    /// Answers the length, the equipment and the body area, then opens the focus.
    void answerUpToTheFocus() {
        openTile(0);
        choose(QStringLiteral("20 min"));
        openTile(1);
        choose(QStringLiteral("Kettlebell"));
        openTile(2);
        choose(QStringLiteral("Upper body"));
        openTile(3);
    }
    bool buildEnabled() { return property(view.find(QStringLiteral("build-session")), "buttonEnabled").toBool(); }
};

TEST_F(SessionBuilder, TilesOpenInTurnAndSummariseTheAnswersInTheBackendsOrder) {
    open();
    EXPECT_EQ(texts("question-tile-title"),
              (QStringList{QStringLiteral("Time"), QStringLiteral("Equipment"), QStringLiteral("Body Area"), QStringLiteral("Focus")}));
    openTile(1);
    EXPECT_FALSE(tileOpen(1)) << "equipment opens only once a length is chosen";

    openTile(0);
    choose(QStringLiteral("20 min"));
    // A second length replaces the first, so the summary below reads "40 min" alone, whereas
    // equipment collects several answers.
    choose(QStringLiteral("40 min"));
    EXPECT_TRUE(tileOpen(0)) << "choosing keeps the tile open";
    openTile(1);
    EXPECT_TRUE(tileOpen(1));
    EXPECT_FALSE(tileOpen(0)) << "one tile open at a time";
    // Chosen in the opposite order to the backend's list, so a summary in order of choice would
    // read "Band" first and fail.
    choose(QStringLiteral("Band"));
    choose(QStringLiteral("Kettlebell"));
    EXPECT_EQ(summaries(), (QStringList{QStringLiteral("40 min"), QStringLiteral("Kettlebell\nBand"), {}, {}}));
    EXPECT_FALSE(buildEnabled()) << "three answers";

    openTile(2);
    choose(QStringLiteral("Upper body"));
    // Both pieces of equipment count in these messages: 40 min, Kettlebell and Band make three
    // answers, and the body area is the fourth.
    EXPECT_TRUE(buildEnabled()) << "four answers, focus left out";
}

TEST_F(SessionBuilder, AnOpenedTileAndTheNextQuestionScrollClearOfTheBottomBar) {
    // Long answer lists push the later tiles below the bar on a phone-sized window.
    open({.modality = {"Strength", "Mobility"},
          .duration = {10, 20, 30, 45},
          .areaOfBody = {"Upper body", "Full Body", "Lower Body", "Core", "Hips", "Back"}});
    QQuickItem* list = view.find(QStringLiteral("list-questions-0"));
    ASSERT_NE(list, nullptr);
    // Measures the tile's header in the list's own frame, where 0 to the list's height is the part
    // in view. Only the header has to fit, since an open tile may be taller than the list.
    const auto clearOfTheBar = [&](int index) {
        QQuickItem* header = inTile(index, "expanded-tile-header");
        const QRectF shown = header->mapRectToItem(list, QRectF(0, 0, header->width(), header->height()));
        return shown.top() >= 0 && shown.bottom() <= list->height();
    };
    openTile(0);
    choose(QStringLiteral("20 min"));
    openTile(1);
    choose(QStringLiteral("Kettlebell"));
    openTile(2);
    EXPECT_TRUE(settledWithin([&] { return clearOfTheBar(2); })) << "the opened tile scrolls into view";
    choose(QStringLiteral("Upper body"));
    // Tile 3 has not been tapped yet: choosing the body area alone has to bring its header into
    // view. The scroll is animated, hence the polling.
    EXPECT_TRUE(settledWithin([&] { return clearOfTheBar(3); })) << "the next question scrolls into view";
    openTile(3);
    EXPECT_TRUE(tileOpen(3));
}

TEST_F(SessionBuilder, BuildSessionAsksFromTheAnswersAndTheFormStartsEmptyAgain) {
    open();
    // Without an earlier choice the check for nullopt below would hold even if building left the
    // selection alone.
    view.store().notifier(selectedWorkoutIdProvider).select(9);  // a ready-made one chosen before
    answerUpToTheFocus();
    choose(QStringLiteral("Mobility"));
    ASSERT_TRUE(buildEnabled());
    backend->workout = sampleWorkout();

    view.tap(view.find(QStringLiteral("build-session-button")));
    view.settle();
    EXPECT_EQ(location(), "/buildr-session-loading");
    EXPECT_EQ(view.store().read(selectedWorkoutIdProvider), std::nullopt);
    for (int index = 0; index < 4; ++index) {
        EXPECT_FALSE(tileOpen(index)) << "tile " << index;
    }
    showLoadingScreen();
    // Long enough for the one-second request and for the two seconds the loading screen stays at
    // least.
    view.advance(4s);
    // Each part comes from an earlier step: the length, body area and focus from the answers, u-1
    // from startOn, and the equipment id 3 from the Kettlebell, which is used both as index and as
    // value.
    EXPECT_NE(std::find(backend->calls.begin(), backend->calls.end(),
                        "getWorkoutFromAttributes duration=20 area_of_body=Upper body modality=Mobility user_id=u-1 "
                        "available_equipment[3]=3"),
              backend->calls.end());
    // The builder lies under the loading screen all this time, so the empty summaries come from
    // the same instance that held the answers.
    EXPECT_EQ(summaries(), (QStringList{{}, {}, {}, {}})) << "the builder asked again and shows an empty form";
}

// ---- loading and overview ----

TEST_F(WorkoutScreens, LoadingShowsAtLeastTwoSecondsThenTheOverviewTakesItsPlace) {
    startOn("minis");
    backend->workout = sampleWorkout();
    router()->push("/buildr-session-loading");
    view.store().notifier(selectedWorkoutIdProvider).select(7);
    ASSERT_NE(load(QStringLiteral("BuildrSessionLoading {}")), nullptr);

    // The fake has answered after one second, so at 1.9 seconds the workout is there and only the
    // minimum time holds the screen back. The next step brings the total to 3.1 seconds.
    view.advance(1900ms);
    EXPECT_EQ(texts("building-your-session"), QStringList{QStringLiteral("building your session")});
    EXPECT_EQ(location(), "/buildr-session-loading");
    view.advance(1200ms);
    EXPECT_EQ(location(), "/buildr-session-overview");
    // The starting page and the overview: had the overview been pushed on top of the loading page,
    // there would be three.
    EXPECT_EQ(router()->pages().size(), 2u) << "the loading page left the stack";
}

TEST_F(WorkoutScreens, LoadingFailureShowsTheOneTextAndGoesBack) {
    startOn("minis");
    backend->failures["getWorkout"] = "Template gone";
    router()->push("/buildr-session-loading");
    view.store().notifier(selectedWorkoutIdProvider).select(7);
    ASSERT_NE(load(QStringLiteral("BuildrSessionLoading {}")), nullptr);
    view.advance(4s);

    // The backend's own message, "Template gone", must not reach the screen; the text is the same
    // whatever the cause.
    EXPECT_EQ(texts("workout-not-found"), QStringList{QStringLiteral("Workout not found with attributes selected")});
    EXPECT_TRUE(shown("building-your-session").empty());
    view.tap(shown("workout-not-found-go-back").front());
    view.settle();
    EXPECT_EQ(location(), "/minis");
}

TEST_F(WorkoutScreens, OverviewShowsTheFactsAndExercisesAndCountsEveryStart) {
    startOn("minis");
    backend->workout = sampleWorkout();
    view.store().notifier(selectedWorkoutIdProvider).select(7);
    router()->push("/buildr-session-overview");
    // The loading screen is created too because it is what asks for the selected workout, which
    // the overview then shows. Being hidden, its items are left out by shown() and texts().
    ASSERT_NE(load(QStringLiteral("Item { BuildrSessionLoading { visible: false } BuildrSessionOverview { anchors.fill: parent } }")),
              nullptr);
    view.advance(4s);

    EXPECT_EQ(texts("overview-area-of-body"), QStringList{QStringLiteral("FULL BODY")});
    EXPECT_EQ(texts("overview-title"), QStringList{QStringLiteral("Morning Mobility Flow")});
    QStringList facts;
    for (const char* name : {"overview-duration", "overview-exercises", "overview-modality", "overview-equipment"}) {
        facts << texts(name);
    }
    // Exercises are counted once per block, 3 + 4 = 7, not multiplied by the repetitions, which
    // would give 2 × 3 + 3 × 4 = 18.
    EXPECT_EQ(facts, (QStringList{QStringLiteral("29 minutes"), QStringLiteral("7 exercises"), QStringLiteral("Mobility"),
                                  QStringLiteral("None")}));
    EXPECT_EQ(texts("overview-block-name"), (QStringList{QStringLiteral("WARM-UP"), QStringLiteral("MAIN CIRCUIT")}));
    EXPECT_EQ(texts("list-item-exercise-name").size(), 7);
    EXPECT_EQ(texts("get-started-label"), QStringList{QStringLiteral("GET STARTED")});

    // Searches the object tree and not the items, so a dialog that exists but has never opened
    // would be found as well.
    EXPECT_EQ(view.find(QStringLiteral("buildr-session-overview"))->findChild<QObject*>(QStringLiteral("exercise-video-dialog")),
              nullptr)
        << "built when it first opens: it brings Quick Controls";
    view.tap(shownWithText("list-item-exercise-info", QStringLiteral("Lunge")));
    view.settle();
    EXPECT_EQ(texts("exercise-video-dialog-name"), QStringList{QStringLiteral("Lunge")});
    view.tap(shown("exercise-video-dialog-close").front());
    view.advance(500ms);
    EXPECT_TRUE(shown("exercise-video-dialog-name").empty());

    view.tap(view.find(QStringLiteral("get-started-button")));
    view.settle();
    EXPECT_EQ(location(), "/workout-session-screen");
    // Returns to the overview so that the same button can start the workout again; both starts
    // must be counted.
    router()->pop();
    view.tap(view.find(QStringLiteral("get-started-button")));
    view.settle();
    EXPECT_EQ(view.store().read(usageDataManagerProvider).workoutsStarted, 2);
}

// Runs the same drag once by touch and once by mouse, each on a newly loaded overview, on a window
// small enough for the list to overflow.
TEST_F(WorkoutScreens, TheOverviewFollowsAFingerAndTheMouseFromItsRows) {
    startOn("minis");
    backend->workout = sampleWorkout();
    view.store().notifier(selectedWorkoutIdProvider).select(7);
    router()->push("/buildr-session-overview");
    for (const bool touch : {true, false}) {
        view.resize(QSize(360, 640));
        ASSERT_NE(load(QStringLiteral("Item { BuildrSessionLoading { visible: false } BuildrSessionOverview { anchors.fill: parent } }")),
                  nullptr);
        view.advance(4s);
        QQuickItem* list = view.find(QStringLiteral("overview-list"));
        ASSERT_NE(list, nullptr);
        // The starting offset is remembered because a list's contentY need not begin at 0.
        const qreal top = list->property("contentY").toReal();
        QQuickItem* row = shown("list-item-exercise").front();
        // Points in the list's frame: the row moves away under the pointer as the list follows it.
        const QPointF from = row->mapToItem(list, QPointF(row->width() / 2, row->height() * 0.8));
        // Created only once the overview is loaded and laid out; from here the list's movement
        // follows this clock until the pass ends.
        AnimationClock clock;
        if (touch) {
            view.touchDrag(list, from, from - QPointF(0, 300), 12);
        } else {
            view.drag(list, from, from - QPointF(0, 300), 12);
        }
        clock.advance(2s);
        // The pointer travels 300 upwards. Asking for just over 100 leaves room for the distance a
        // drag needs before the list starts to follow.
        EXPECT_GT(list->property("contentY").toReal(), top + 100) << (touch ? "by touch" : "by mouse");
        view.unload();
    }
}

TEST_F(WorkoutScreens, OverviewOfAHugeWorkoutMakesRowsOnlyForWhatIsInView) {
    startOn("minis");
    Workout huge = sampleWorkout();
    huge.workoutTemplateBody.workoutBlocks.clear();
    for (int b = 0; b < 30; ++b) {
        WorkoutBlock block{.blockName = "Block " + std::to_string(b), .numberOfRepetitions = 1};
        for (int e = 0; e < 100; ++e) {
            // Numbers run on across the blocks, so no two exercises share a name: block 2,
            // exercise 5 is "Move 205".
            block.workoutExercises.push_back(exercise("Move " + std::to_string(b * 100 + e)));
        }
        huge.workoutTemplateBody.workoutBlocks.push_back(std::move(block));
    }
    backend->workout = huge;
    view.store().notifier(selectedWorkoutIdProvider).select(7);
    router()->push("/buildr-session-overview");
    ASSERT_NE(load(QStringLiteral("Item { BuildrSessionLoading { visible: false } BuildrSessionOverview { anchors.fill: parent } }")),
              nullptr);
    view.advance(4s);

    EXPECT_EQ(texts("overview-exercises"), QStringList{QStringLiteral("3000 exercises")});
    // value(0) gives an empty string for an empty list, so a missing heading fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(texts("overview-block-name").value(0), QStringLiteral("BLOCK 0"));
    // The total of 3000 above comes from the data, while this counts the rows really made: more
    // than a couple, but far fewer than the exercises.
    const auto made = view.findAll(QStringLiteral("list-item-exercise")).size();
    EXPECT_GT(made, 2u);
    EXPECT_LT(made, 30u);
}

// ---- phone sizes ----

TEST_F(SessionBuilder, OnEveryPhoneTheLastTileOpenedScrollsFullyAboveTheBottomBar) {
    for (const QSize size : kPhoneSizes) {
        // The size is set before the builder is loaded, so the form is laid out for that phone
        // from the start.
        view.resize(size);
        open({.modality = {"Strength", "Mobility", "Balance", "Endurance", "Power", "Recovery"},
              .duration = {10, 20, 30, 45},
              .areaOfBody = {"Upper body", "Full Body"}});
        answerUpToTheFocus();
        const std::vector<QQuickItem*> answers = shown("answer-button");
        ASSERT_FALSE(answers.empty()) << sizeName(size);
        // Tile 3 is the last in the tree, so the last button found is the final answer of the
        // focus, the lowest thing to scroll to.
        QQuickItem* last = answers.back();
        scrollToEnd(view, scrollerAround(last));
        const QRectF bar = windowRect(view.find(QStringLiteral("build-session")));
        EXPECT_DOUBLE_EQ(bar.bottom(), size.height()) << sizeName(size);
        EXPECT_EQ(view.find(QStringLiteral("build-session-button"))->size(), QSizeF(300, 50))
            << sizeName(size) << ": the size of a raised button";
        // First the whole tile and then its last answer must end at or above the bar's upper edge.
        // The bar itself was checked to touch the window's bottom.
        EXPECT_LE(windowRect(tile(3)).bottom(), bar.top()) << sizeName(size);
        EXPECT_LE(windowRect(last).bottom(), bar.top()) << sizeName(size);
        view.unload();
    }
}

TEST_F(WorkoutScreens, OnEveryPhoneTheOverviewsLastExerciseScrollsFullyAboveGetStarted) {
    startOn("minis");
    backend->workout = sampleWorkout();
    view.store().notifier(selectedWorkoutIdProvider).select(7);
    router()->push("/buildr-session-overview");
    for (const QSize size : kPhoneSizes) {
        view.resize(size);
        ASSERT_NE(load(QStringLiteral("Item { BuildrSessionLoading { visible: false } BuildrSessionOverview { anchors.fill: parent } }")),
                  nullptr);
        view.advance(4s);
        const std::vector<QQuickItem*> rows = shown("list-item-exercise");
        ASSERT_FALSE(rows.empty()) << sizeName(size);
        QQuickItem* scroller = scrollerAround(rows.front());
        scrollToEnd(view, scroller);
        // Rows are made as they scroll into view: the last exercise exists only now.
        QQuickItem* last = shownWithText("list-item-exercise-name", QStringLiteral("Curl"));
        ASSERT_NE(last, nullptr) << sizeName(size);
        const QRectF bar = windowRect(view.find(QStringLiteral("get-started")));
        EXPECT_DOUBLE_EQ(bar.bottom(), size.height()) << sizeName(size);
        EXPECT_EQ(view.find(QStringLiteral("get-started-button"))->size(), QSizeF(300, 50))
            << sizeName(size) << ": the size of a raised button";
        // Shows that the list really scrolled, for otherwise the check below would say nothing.
        // originY is the top of the content and may move while rows are made.
        EXPECT_GT(scroller->property("contentY").toReal(), scroller->property("originY").toReal())
            << sizeName(size) << ": seven exercises do not fit";
        EXPECT_LE(windowRect(last->parentItem()).bottom(), bar.top()) << sizeName(size);
        view.unload();
    }
}

// ---- all of them ----

TEST_F(SessionBuilder, EveryControlOfTheWorkoutScreensHasAnAccessibleName) {
    // Reports every tappable item that has no announced name on itself or around it, so one
    // failure lists them all for the screen named.
    const auto expectNamed = [this](const char* screen) {
        // From the window's root, so dialogs over the page count too.
        const QStringList unnamed = unnamedControls(view.root()->window()->contentItem());
        EXPECT_TRUE(unnamed.isEmpty()) << screen << ": " << unnamed.join(QStringLiteral(", ")).toStdString();
    };
    open();
    openTile(0);
    expectNamed("session builder");

    backend->templates = {makeTemplate(1, {"strength"}), makeTemplate(2)};
    backend->recommended = {makeTemplate(2)};
    // The same backend data is shown both ways: without a category as a grid, with one as the
    // recommended row and the "Strength" row.
    for (const bool withCategories : {false, true}) {
        view.unload();
        startOn("minis", withCategories ? std::vector{nlohmann::ordered_json{{"name", "Strength"}, {"tags", {"strength"}}}}
                                        : std::vector<nlohmann::ordered_json>{});
        ASSERT_NE(load(QStringLiteral("WorkoutPregeneratedList {}")), nullptr);
        view.advance(2s);
        expectNamed(withCategories ? "ready-made workouts in categories" : "ready-made workouts in a grid");
    }

    backend->workout = sampleWorkout();
    router()->push("/buildr-session-overview");
    ASSERT_NE(load(QStringLiteral("Item { BuildrSessionLoading { visible: false } BuildrSessionOverview { anchors.fill: parent } }")),
              nullptr);
    view.advance(4s);
    expectNamed("overview");
    view.tap(shownWithText("list-item-exercise-info", QStringLiteral("Lunge")));
    view.settle();
    expectNamed("video dialog");

    // Set only now, after the overview has had its workout, so that the next load ends in the
    // failure text with its button.
    backend->failures["getWorkout"] = "gone";
    view.store().notifier(selectedWorkoutIdProvider).select(7);
    ASSERT_NE(load(QStringLiteral("BuildrSessionLoading {}")), nullptr);
    view.advance(4s);
    ASSERT_FALSE(shown("workout-not-found-go-back").empty());
    expectNamed("loading failure");
}

}  // namespace
}  // namespace kinora::testing
