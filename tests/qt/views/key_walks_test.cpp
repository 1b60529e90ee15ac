// Whole walks through the module by keys alone (Tab, Enter, arrows, Escape/Back), in the root
// view over fake backends: each step checks where the focus is and what the screen shows.

#include <QQmlContext>
#include <QQmlProperty>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "counting_navigator.h"
#include "../../core/fakes/fake_assessments_repository.h"
#include "../../core/fakes/fake_workout_repository.h"
#include "common/timer/timer_controller.h"
#include "common/video/video_player_notifier.h"
#include "core/workout/workout_fixture.h"
#include "features/workout/presentation/session/controllers/audio_player_controller.h"
#include "navigation/exit.h"
#include "navigation/router_provider.h"
#include "persistence/module_keys_manager.h"
#include "ports/port_providers.h"
#include "view_harness.h"
#include "view_queries.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

/// Key presses on the root view, and where they leave the focus.
class KeyWalk {
public:
    explicit KeyWalk(ViewHarness& view) : view_(view) {}

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&view_.window(), key, modifiers);
        view_.settle();
    }

    /// The shown item of that name that holds the active focus (or lies under it), or null.
    QQuickItem* focusedAmong(const char* objectName) const {
        QQuickItem* focused = view_.window().activeFocusItem();
        for (QQuickItem* item : shownItems(view_, objectName)) {
            if (item == focused || item->isAncestorOf(focused)) {
                return item;
            }
        }
        return nullptr;
    }

    /// Presses Tab until a shown item of that name has the focus (at most `limit` times).
    QQuickItem* tabTo(const char* objectName, int limit = 30) {
        for (int i = 0; i < limit; ++i) {
            press(Qt::Key_Tab);
            if (QQuickItem* item = focusedAmong(objectName)) {
                return item;
            }
        }
        return nullptr;
    }

    /// Presses Tab `times` times and gives the names of the focused items that lay outside the
    /// dialog (the popup) around `dialogControl`, "" when the focus stayed in it.
    std::string tabsOutsideTheDialogOf(QQuickItem* dialogControl, int times = 8) {
        QQuickItem* popup = dialogControl;
        while (popup != nullptr && !popup->inherits("QQuickPopupItem")) {
            popup = popup->parentItem();
        }
        QStringList outside;
        for (int i = 0; i < times; ++i) {
            press(Qt::Key_Tab);
            QQuickItem* focused = view_.window().activeFocusItem();
            if (popup == nullptr || focused == nullptr || !popup->isAncestorOf(focused)) {
                outside << focusedName();
            }
        }
        return outside.join(QStringLiteral(", ")).toStdString();
    }

    /// Lets the pages slide to their places (Qt runs that animation in real time).
    void settlePages() {
        view_.advance(2s);
        QObject* stack = view_.find(QStringLiteral("page-stack"));
        ASSERT_NE(stack, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([stack] { return !stack->property("busy").toBool(); }, 5000));
    }

    QString focusedName() const {
        QQuickItem* focused = view_.window().activeFocusItem();
        return focused ? focused->objectName() : QStringLiteral("<none>");
    }

private:
    ViewHarness& view_;
};

/// Starts the module for a user on `startingPage`.
void startModule(ViewHarness& view, const std::string& startingPage) {
    ModuleKeysUpdate update;
    update.apiKey = "key";
    update.userId = "u-1";
    update.startingPage = startingPage;
    view.store().notifier(moduleKeysManagerProvider).updateModuleKeys(update);
    view.settle();
}

AvailableAssessmentValue answer(std::int64_t id, std::string value) {
    return AvailableAssessmentValue{.id = id, .description = "Answer " + value, .value = std::move(value)};
}

class AssessmentKeyWalk : public ::testing::Test {
protected:
    void startOn(const std::string& startingPage) {
        view.store().read(assessmentRepositoryProvider);
        Assessment squat{.id = 1, .label = "Squat"};
        squat.assessmentType = "Multiple Choice";
        squat.availableAssessmentValues = {answer(1, "1"), answer(2, "2"), answer(3, "3")};
        backend->assessments = {squat, Assessment{.id = 2, .label = "Reach"}};
        backend->single[1] = squat;
        startModule(view, startingPage);
    }

    std::shared_ptr<Router> router() { return view.store().read(routerProvider); }

    std::shared_ptr<fakes::FakeAssessmentsRepository> backend;
    ViewHarness view{{assessmentRepositoryProvider.overrideWith([this](Ref& ref) {
        backend = std::make_shared<fakes::FakeAssessmentsRepository>(ref.loop());
        return std::static_pointer_cast<IAssessmentsRepository>(backend);
    })}};
    KeyWalk keys{view};
};

TEST_F(AssessmentKeyWalk, ListPreviewConfirmAnswerCompleteAndBackToTheList) {
    startOn("assessments");
    ASSERT_NE(view.load(QStringLiteral("import Kinora\nMyApp {}")), nullptr);
    keys.settlePages();

    // The list: the first card takes the focus; Enter opens its preview.
    QQuickItem* card = keys.tabTo("assessment-item");
    ASSERT_NE(card, nullptr) << "focus on " << keys.focusedName().toStdString();
    keys.press(Qt::Key_Return);
    keys.settlePages();
    ASSERT_EQ(router()->currentLocation(), "/assessment/1");

    // The preview: INPUT SCORE opens the confirm screen.
    ASSERT_NE(keys.tabTo("input-score-button"), nullptr) << "focus on " << keys.focusedName().toStdString();
    EXPECT_FALSE(shownItems(view, "assessment-preview-label").empty());
    keys.press(Qt::Key_Return);
    keys.settlePages();
    ASSERT_EQ(router()->currentLocation(), "/assessment-confirm-screen");

    // The confirm screen: nothing chosen, so CONFIRM takes no focus yet; Space chooses an answer.
    QQuickItem* confirm = shownItems(view, "confirm-button").at(0);
    EXPECT_FALSE(confirm->isEnabled());
    QQuickItem* choice = keys.tabTo("multiple-choice-button");
    ASSERT_NE(choice, nullptr) << "focus on " << keys.focusedName().toStdString();
    keys.press(Qt::Key_Space);
    EXPECT_TRUE(confirm->isEnabled()) << "an answer is chosen";
    ASSERT_NE(keys.tabTo("confirm-button"), nullptr) << "focus on " << keys.focusedName().toStdString();
    keys.press(Qt::Key_Return);
    view.advance(1s);
    ASSERT_EQ(backend->submissions.size(), 1U);

    // The completion dialog holds the focus; its text button goes back to the list.
    QQuickItem* seeAll = keys.tabTo("assessment-complete-dialog-secondary");
    ASSERT_NE(seeAll, nullptr) << "focus on " << keys.focusedName().toStdString();
    EXPECT_EQ(keys.tabsOutsideTheDialogOf(seeAll), "") << "Tab stays in the dialog";
    ASSERT_EQ(keys.tabTo("assessment-complete-dialog-secondary"), seeAll);
    keys.press(Qt::Key_Return);
    keys.settlePages();
    EXPECT_EQ(router()->currentLocation(), "/assessments");
    EXPECT_TRUE(shownItems(view, "assessment-complete-dialog-secondary").empty()) << "the dialog closed";
    EXPECT_NE(keys.tabTo("assessment-item"), nullptr) << "the list takes the keys again";
}

/// The ready-made workouts over a fake backend, with recording audio and videos.
class WorkoutKeyWalk : public ::testing::Test {
protected:
    void startOn(const std::string& startingPage) {
        view.store().read(workoutRepositoryProvider);
        backend->templates = {WorkoutTemplate{.id = 7, .name = "Morning flow", .duration = 10}};
        backend->workout = fakes::workoutOf({fakes::block("warm up", 1, {fakes::exercise("x", 30)})});
        startModule(view, startingPage);
    }

    std::shared_ptr<Router> router() { return view.store().read(routerProvider); }
    /// From the ready-made workouts to the player, by keys: the card opens the loading screen,
    /// then the overview, whose GET STARTED opens the player.
    void openThePlayerByKeys() {
        startOn("minis");
        ASSERT_NE(view.load(QStringLiteral("import Kinora\nMyApp {}")), nullptr);
        keys.settlePages();
        QQuickItem* card = keys.tabTo("workout-item");
        ASSERT_NE(card, nullptr) << "focus on " << keys.focusedName().toStdString();
        EXPECT_EQ(textOf(card->findChild<QQuickItem*>(QStringLiteral("workout-item-name"))), QStringLiteral("Morning flow"));
        keys.press(Qt::Key_Return);
        EXPECT_EQ(router()->currentLocation(), "/buildr-session-loading");
        view.advance(3s);
        keys.settlePages();
        ASSERT_EQ(router()->currentLocation(), "/buildr-session-overview");
        EXPECT_FALSE(shownItems(view, "overview-title").empty());
        ASSERT_NE(keys.tabTo("get-started-button"), nullptr) << "focus on " << keys.focusedName().toStdString();
        keys.press(Qt::Key_Return);
        keys.settlePages();
        ASSERT_EQ(router()->currentLocation(), "/workout-session-screen");
        EXPECT_FALSE(shownItems(view, "workout-phase-view").empty());
    }

    TimerState countdown(int seconds) { return view.store().read(timerControllerProvider(seconds)).timerState; }

    std::shared_ptr<CountingNavigator> navigator = std::make_shared<CountingNavigator>();
    std::shared_ptr<fakes::FakeWorkoutRepository> backend;
    ViewHarness view{{systemNavigatorProvider.overrideWithValue(navigator),
                      workoutRepositoryProvider.overrideWith([this](Ref& ref) {
                          backend = std::make_shared<fakes::FakeWorkoutRepository>(ref.loop());
                          return std::static_pointer_cast<IWorkoutRepository>(backend);
                      }),
                      audioPlayerFactoryProvider.overrideWith([](Ref& ref) -> std::shared_ptr<AudioPlayerFactory> {
                          return std::make_shared<fakes::FakeAudioPlayers>(ref.loop());
                      }),
                      audioSessionProvider.overrideWithValue(
                          std::static_pointer_cast<AudioSession>(std::make_shared<fakes::FakeAudioSession>())),
                      videoServiceProvider.overrideWith([](Ref& ref) -> std::shared_ptr<VideoPlayerService> {
                          auto cache = std::make_shared<fakes::FakeCache>(ref.loop());
                          cache->files["https://media.test/x.mp4"] = "/cache/x.mp4";
                          return std::make_shared<CachedVideoPlayerService>(
                              cache, std::make_shared<fakes::FakePlayers>(ref.loop()), VideoPlayerOptions{});
                      })}};
    KeyWalk keys{view};
};

TEST_F(WorkoutKeyWalk, MinisOverviewGetStartedPauseAndLeave) {
    ASSERT_NO_FATAL_FAILURE(openThePlayerByKeys());

    // The player: past the phase and the coming-up view, pause holds the countdown.
    view.advance(11s);
    ASSERT_FALSE(shownItems(view, "workout-exercise-view").empty());
    ASSERT_EQ(countdown(30), TimerState::started);
    ASSERT_NE(keys.tabTo("video-play-pause-button"), nullptr) << "focus on " << keys.focusedName().toStdString();
    keys.press(Qt::Key_Return);
    view.advance(1s);
    EXPECT_EQ(countdown(30), TimerState::paused);

    // Leave: the back button asks first; the dialog holds the focus and its leave button goes.
    ASSERT_NE(keys.tabTo("workout-exercise-back"), nullptr) << "focus on " << keys.focusedName().toStdString();
    keys.press(Qt::Key_Return);
    view.advance(1s);
    ASSERT_FALSE(shownItems(view, "leave-dialog-leave").empty());
    QQuickItem* leave = keys.tabTo("leave-dialog-leave");
    ASSERT_NE(leave, nullptr) << "focus on " << keys.focusedName().toStdString();
    EXPECT_EQ(keys.tabsOutsideTheDialogOf(leave), "") << "Tab stays in the dialog";
    ASSERT_EQ(keys.tabTo("leave-dialog-leave"), leave);
    keys.press(Qt::Key_Return);
    keys.settlePages();
    EXPECT_EQ(router()->currentLocation(), "/minis") << "leaving goes back to the module's first page";
    EXPECT_EQ(navigator->closeRequests, 1) << "and closes the module";
    EXPECT_NE(keys.tabTo("workout-item"), nullptr) << "the list takes the keys again";
}

TEST_F(WorkoutKeyWalk, TheBackKeyDoesWhatEachPlayerViewsBackButtonDoes) {
    const struct {
        const char* view;
        Duration played;      // from the start of the player
        Qt::Key key;
        const char* shownAfter;  // a view or dialog control that shows after the key, "" for none
        const char* locationAfter;
        int closeRequests;
    } cases[] = {
        {"workout-phase-view", 1s, Qt::Key_Back, "", "/buildr-session-overview", 0},
        {"workout-coming-up-view", 6s, Qt::Key_Escape, "workout-phase-view", "/workout-session-screen", 0},
        {"workout-exercise-view", 11s, Qt::Key_Back, "leave-dialog-leave", "/workout-session-screen", 0},
        {"workout-complete-view", 45s, Qt::Key_Back, "", "/minis", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        navigator->closeRequests = 0;
        ASSERT_NO_FATAL_FAILURE(openThePlayerByKeys());
        view.advance(c.played);
        ASSERT_FALSE(shownItems(view, c.view).empty());

        keys.press(c.key);
        view.advance(1s);
        keys.settlePages();
        EXPECT_EQ(router()->currentLocation(), c.locationAfter);
        EXPECT_EQ(navigator->closeRequests, c.closeRequests);
        if (*c.shownAfter != '\0') {
            EXPECT_FALSE(shownItems(view, c.shownAfter).empty()) << c.shownAfter;
        }
        view.unload();
        routerPopUntil(*router(), "/minis");
    }
}

TEST_F(WorkoutKeyWalk, TheBackKeyClosesTheLeaveDialogAsStayDoesAndTheExerciseGoesOn) {
    ASSERT_NO_FATAL_FAILURE(openThePlayerByKeys());
    view.advance(12s);
    ASSERT_EQ(countdown(30), TimerState::started);
    keys.press(Qt::Key_Back);
    view.advance(1s);
    ASSERT_FALSE(shownItems(view, "leave-dialog-leave").empty());
    EXPECT_EQ(countdown(30), TimerState::paused) << "asking to leave pauses";

    keys.press(Qt::Key_Back);
    view.advance(1s);
    EXPECT_TRUE(shownItems(view, "leave-dialog-leave").empty());
    EXPECT_FALSE(shownItems(view, "workout-exercise-view").empty());
    EXPECT_EQ(countdown(30), TimerState::started) << "closing the dialog resumes";
    EXPECT_EQ(router()->currentLocation(), "/workout-session-screen");
}

}  // namespace
}  // namespace kinora::testing
