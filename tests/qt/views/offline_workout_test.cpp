// The overview getting a workout ready offline, and the session played with the network gone.

#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/workout/workout_fixture.h"
#include "features/workout/presentation/session/controllers/session_prefetch_controller.h"
#include "animation_clock.h"
#include "view_harness.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

using fakes::block;
using fakes::exercise;

/// Nine exercises of 10 s: e1 to e5 in block A, e6 to e9 in block B. Without pictures, which the
/// overview's rows would ask the network for.
Workout nineExercises() {
    std::vector<WorkoutExercise> a;
    std::vector<WorkoutExercise> b;
    for (int n = 1; n <= 9; ++n) {
        (n <= 5 ? a : b).push_back(exercise("e" + std::to_string(n), 10));
    }
    return fakes::workoutOf({block("A", 1, a), block("B", 1, b)});
}

/// The overview of the nine exercises over a fake network: one cache serves the overview's
/// fetching, the videos and (as on the device) the audio players' clips.
class OfflineWorkout : public ::testing::Test {
protected:
    // The factories capture this and keep what they make in cache, audio and videos, so a test
    // reaches the same fakes the views use. The video service is CachedVideoPlayerService itself,
    // over fake players and the shared cache.
    OfflineWorkout()
        : view({fileCacheProvider.overrideWith([this](Ref& ref) { return std::static_pointer_cast<FileCache>(cacheOf(ref)); }),
                audioPlayerFactoryProvider.overrideWith([this](Ref& ref) -> std::shared_ptr<AudioPlayerFactory> {
                    audio = std::make_shared<fakes::FakeAudioPlayers>(ref.loop());
                    // Looks at the cache when a clip is asked for, not when the factory runs, so a
                    // test that sets networkUp to false midway changes the answer from then on:
                    // only clips whose url is already in cache->files stay reachable.
                    audio->reachable = [this](const std::string& url) {
                        return cache->networkUp || cache->files.contains(url);
                    };
                    return audio;
                }),
                audioSessionProvider.overrideWithValue(
                    std::static_pointer_cast<AudioSession>(std::make_shared<fakes::FakeAudioSession>())),
                videoServiceProvider.overrideWith([this](Ref& ref) -> std::shared_ptr<VideoPlayerService> {
                    videos = std::make_shared<fakes::FakePlayers>(ref.loop());
                    return std::make_shared<CachedVideoPlayerService>(cacheOf(ref), videos, VideoPlayerOptions{});
                }),
                buildrSessionLoadingControllerProvider.overrideWith(
                    [] { return std::make_unique<fakes::LoadedWorkout>(nineExercises()); })}) {
        workout = view.store().listen(buildrSessionLoadingControllerProvider, [](const auto*, const auto&) {});
        view.settle();
    }

    // Makes the cache for whichever provider asks first, on that provider's loop, and hands the
    // same one to the later callers. Two caches would break the tests: what the overview fetched
    // would be unknown to the players.
    std::shared_ptr<fakes::FakeCache> cacheOf(Ref& ref) {
        if (!cache) {
            cache = std::make_shared<fakes::FakeCache>(ref.loop());
        }
        return cache;
    }
    QQuickItem* find(const char* name) { return view.find(QString::fromLatin1(name)); }
    // Goes through QQmlProperty with the item's own context because a name such as Accessible.name
    // is an attached property, which QObject::property does not resolve.
    QVariant property(const char* item, const char* name) {
        QObject* object = find(item);
        return QQmlProperty(object, QString::fromLatin1(name), qmlContext(object)).read();
    }
    QString readiness() { return property("overview-offline", "Accessible.name").toString(); }

    // The assertion needs a void function and returns from this helper only; the calling test
    // carries on after a failed load.
    void openOverview() {
        ASSERT_NE(view.load(QStringLiteral("import Kinora\nBuildrSessionOverview {}")), nullptr);
        view.settle();
    }
    /// Lets the overview fetch until it says `text`; every text it said on the way, in order.
    QStringList fetchUntil(const QString& text) {
        // The text at the time of the call is the first entry, before any time passes. Then come
        // at most 200 steps of 100 ms, 20 s in all, and an entry is added only when the text has
        // changed. If the wanted text never comes, the list simply ends with another one, so it is
        // the caller's check that fails.
        QStringList said{readiness()};
        for (int step = 0; step < 200 && said.back() != text; ++step) {
            view.advance(100ms);
            if (readiness() != said.back()) {
                said.push_back(readiness());
            }
        }
        return said;
    }
    /// Plays the session to its end with the overview left below it; for each exercise, whether
    /// its video showed the error panel.
    std::map<std::string, bool> playSession() {
        // Keeps a listener on the prefetch controller until this function returns, as the overview
        // would have while the session lies above it.
        const Subscription overviewBelow =
            view.store().listen(sessionPrefetchControllerProvider, [](const auto*, const auto&) {});
        std::map<std::string, bool> errorPanel;
        EXPECT_NE(view.load(QStringLiteral(
                      "import Kinora\nWorkoutSessionScreen { page: ({key: 1, location: '/workout-session-screen'}) }")),
                  nullptr);
        view.settle();
        // The limit stops a session that never completes. Nine exercises of 10 s take 90 of the
        // 200 steps, which leaves 110 s for whatever comes between them.
        for (int second = 0; second < 200 && !find("workout-complete-view"); ++second) {
            view.advance(1s);
            if (QQuickItem* exerciseView = find("workout-exercise-view"); exerciseView && exerciseView->isVisible()) {
                QQuickItem* empty = find("empty-video");
                // Written again at each second the exercise is on screen, so the last look at it
                // counts. The key is the shown name, so the map has one entry for each distinct
                // name.
                errorPanel[property("workout-exercise-name", "text").toString().toStdString()] =
                    empty != nullptr && empty->isVisible();
            }
        }
        EXPECT_NE(find("workout-complete-view"), nullptr);
        return errorPanel;
    }
    /// The network clips asked to play, by file name.
    std::vector<std::string> playedClips() const {
        std::vector<std::string> played;
        for (const fakes::AudioCall& call : audio->calls) {
            if (call.action == "play" && !call.source.starts_with("asset:")) {
                // A source ending in /e1-name.mp3 gives e1-name.mp3. Without a slash rfind gives
                // npos, which plus one is 0, and the whole source is kept.
                played.push_back(call.source.substr(call.source.rfind('/') + 1));
            }
        }
        return played;
    }
    // Both ends are included, and the name comes before the tips: clipsOf(1, 2) gives e1-name,
    // e1-tips, e2-name, e2-tips. The tests compare whole vectors, so this is also the order in
    // which the clips must play.
    static std::vector<std::string> clipsOf(int from, int to) {
        std::vector<std::string> clips;
        for (int n = from; n <= to; ++n) {
            clips.push_back("e" + std::to_string(n) + "-name.mp3");
            clips.push_back("e" + std::to_string(n) + "-tips.mp3");
        }
        return clips;
    }

    // The fakes are declared before view because its factories assign to them, and members are
    // built in this order. Destruction runs the other way: the workout subscription goes first,
    // then the view, then the fakes.
    std::shared_ptr<fakes::FakeCache> cache;
    std::shared_ptr<fakes::FakeAudioPlayers> audio;
    std::shared_ptr<fakes::FakePlayers> videos;
    ViewHarness view;
    Subscription workout;
};

TEST_F(OfflineWorkout, TheOverviewShowsAndTellsTheSessionGettingReadyFromNoneToNineOfNine) {
    AnimationClock clock;
    openOverview();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(find("overview-offline"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Getting ready offline · 0 of 9"));
    EXPECT_EQ(bar->text(QAccessible::Description), QStringLiteral("0 of 9 ready"));
    EXPECT_EQ(property("offline-readiness-fill", "width").toDouble(), 0.0);

    // Ten texts, with Ready offline in the place of 9 of 9. Comparing the whole list means no
    // count may be skipped, repeated or go backwards, so the fetches must also finish in different
    // 100 ms steps.
    QStringList expected;
    for (int n = 0; n <= 8; ++n) {
        expected.push_back(QStringLiteral("Getting ready offline · %1 of 9").arg(n));
    }
    expected.push_back(QStringLiteral("Ready offline"));
    EXPECT_EQ(fetchUntil(QStringLiteral("Ready offline")), expected);
    EXPECT_EQ(property("offline-readiness-text", "text").toString(), QStringLiteral("Ready offline"));
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Ready offline"));
    EXPECT_EQ(bar->text(QAccessible::Description), QStringLiteral("9 of 9 ready"));
    clock.advance(250ms);  // the fill's animation
    view.settle();
    EXPECT_EQ(property("offline-readiness-fill", "width").toDouble(),
              property("offline-readiness-track", "width").toDouble());
    EXPECT_TRUE(property("get-started", "buttonEnabled").toBool()) << "never waits for the fetching";
}

TEST_F(OfflineWorkout, EverythingFetchedTheSessionPlaysToCompleteWithEveryVideoAndClipWithTheNetworkGone) {
    openOverview();
    fetchUntil(QStringLiteral("Ready offline"));
    cache->networkUp = false;

    const std::map<std::string, bool> errorPanel = playSession();
    // Without the count, an empty map would pass the loop below.
    ASSERT_EQ(errorPanel.size(), 9U);
    for (const auto& [name, shown] : errorPanel) {
        EXPECT_FALSE(shown) << name;
    }
    EXPECT_EQ(playedClips(), clipsOf(1, 9));
}

TEST_F(OfflineWorkout, CutAtFourOfNineTheFirstFourPlayTheRestShowTheErrorPanelAndTheSessionEnds) {
    openOverview();
    fetchUntil(QStringLiteral("Getting ready offline · 4 of 9"));
    cache->networkUp = false;
    // Time for the fetching to meet the lost network and for the text to change from getting ready
    // to not all ready.
    view.advance(1s);
    EXPECT_EQ(readiness(), QStringLiteral("Not all ready offline · 4 of 9"));

    const std::map<std::string, bool> errorPanel = playSession();
    ASSERT_EQ(errorPanel.size(), 9U);
    for (const auto& [name, shown] : errorPanel) {
        // Compares names as text, which works while the numbers have one digit: e5 to e9 are not
        // less than e5, but e10 would sort before it.
        EXPECT_EQ(shown, name >= "e5") << name;
    }
    EXPECT_EQ(playedClips(), clipsOf(1, 4));
}

}  // namespace
}  // namespace kinora::testing
