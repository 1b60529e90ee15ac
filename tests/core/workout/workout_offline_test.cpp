// Getting a workout ready offline: its media fetched ahead while the overview shows, and the
// session played with the network gone, in virtual time.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "common/offline/media_prefetch.h"
#include "core/workout/workout_fixture.h"
#include "features/workout/presentation/session/controllers/session_prefetch_controller.h"

namespace kinora {
namespace {

using namespace std::chrono_literals;
using fakes::block;
using fakes::exercise;
using fakes::workoutOf;
using Strings = std::vector<std::string>;

// The part after the last slash. Without a slash `rfind` gives npos, and adding 1 wraps to 0, so
// the text comes back whole.
std::string base(const std::string& url) { return url.substr(url.rfind('/') + 1); }

/// Nine exercises of 10 s, e1 to e5 in block A and e6 to e9 in block B, each with a picture.
Workout nineExercises() {
    std::vector<WorkoutExercise> a;
    std::vector<WorkoutExercise> b;
    for (int n = 1; n <= 9; ++n) {
        // The rest is left at 0, so the nine exercises take 90 seconds of the session.
        WorkoutExercise e = exercise("e" + std::to_string(n), 10);
        e.exerciseData.exerciseImageUrl = "https://media.test/e" + std::to_string(n) + ".jpg";
        (n <= 5 ? a : b).push_back(e);
    }
    return workoutOf({block("A", 1, a), block("B", 1, b)});
}

/// The overview over the player's harness: the cache is also the module's file cache, and the
/// audio players fetch their clips through it, as on the device.
struct OfflineHarness : fakes::WorkoutPlayerHarness {
    // The override captures `this` before the base class exists. That works because the lambda
    // looks up `cache` when it is run, not when it is made; nothing in it may be moved out to be
    // evaluated here.
    explicit OfflineHarness(Workout workout = nineExercises())
        : WorkoutPlayerHarness(std::move(workout), {fileCacheProvider.overrideWith([this](Ref&) {
                                   return std::static_pointer_cast<FileCache>(cache);
                               })}) {
        // Asked with the clip's URL: it can play while the network is up or once its file is in
        // the cache. Cutting the network in a test therefore silences just the clips not yet
        // fetched.
        audio->reachable = [this](const std::string& url) { return cache->networkUp || cache->files.contains(url); };
    }

    /// Shows the overview; every readiness it shows is written to `shown`.
    void openOverview() {
        overviewShows = store.listen(
            sessionPrefetchControllerProvider,
            [this](const OfflineReadiness*, const OfflineReadiness& readiness) {
                shown.push_back(offlineReadinessText(readiness));
            },
            true);
    }
    /// Lets the fetching run until the overview says `text`.
    void fetchUntil(const std::string& text) {
        // Steps of 100 ms, at most 100 of them, so it gives up after 10 virtual seconds. The small
        // step lets a test stop in the middle of the fetching, as at "4 of 9", before further
        // exercises are ready.
        for (int step = 0; step < 100 && (shown.empty() || shown.back() != text); ++step) {
            loop.advance(100ms);
        }
        ASSERT_EQ(shown.back(), text);
    }
    /// The network clips that were asked to play, or that failed to load, in order.
    Strings clips(const std::string& action) const {
        Strings result;
        for (const fakes::AudioCall& call : audio->calls) {
            // Sounds whose source starts with "asset:" are left out, as they do not depend on the
            // network or the cache.
            if (call.action == action && !call.source.starts_with("asset:")) {
                result.push_back(base(call.source));
            }
        }
        return result;
    }
    /// Plays the session from now until its end; the seconds it took to reach "complete".
    long long playSession() {
        const auto opened = loop.now();
        open();
        // Longer than the session needs, so the last line of the trace is its final state.
        loop.advance(200s);
        const std::string& last = trace.back();
        EXPECT_NE(last.find(" complete 9"), std::string::npos) << last;
        // `stoll` reads the leading number and stops at the space. For a session opened at 3 s,
        // "148 complete 9" gives 148 - 3 = 145. The opening time is cut to whole seconds just like
        // the trace, so a shared fraction cancels out.
        return std::stoll(last) - std::chrono::duration_cast<std::chrono::seconds>(opened.time_since_epoch()).count();
    }
    // The spoken clips of exercises `from` to `to`, both included, the name before the tips as
    // they are played.
    static Strings clipsOf(int from, int to) {
        Strings result;
        for (int n = from; n <= to; ++n) {
            result.push_back("e" + std::to_string(n) + "-name.mp3");
            result.push_back("e" + std::to_string(n) + "-tips.mp3");
        }
        return result;
    }

    Subscription overviewShows;
    Strings shown;
};

TEST(WorkoutOffline, TheOverviewFetchesTheSessionsMediaInPlayingOrderFewAtATimeAndKeepsThemPinned) {
    OfflineHarness harness;
    harness.openOverview();
    harness.fetchUntil("Ready offline");

    Strings progress{"Getting ready offline · 0 of 9"};
    // Stops at 8, because the ninth exercise changes the text to "Ready offline" and "9 of 9" is
    // never shown.
    for (int n = 1; n <= 8; ++n) {
        progress.push_back("Getting ready offline · " + std::to_string(n) + " of 9");
    }
    progress.push_back("Ready offline");
    EXPECT_EQ(harness.shown, progress);

    Strings order;
    for (int n = 1; n <= 9; ++n) {
        const std::string e = "e" + std::to_string(n);
        // Four media for each exercise, 36 in all, grouped by exercise; a fetch ordered by kind of
        // medium would fail here.
        order.insert(order.end(), {e + ".mp4", e + "-name.mp3", e + "-tips.mp3", e + ".jpg"});
    }
    Strings fetched;
    for (const std::string& url : harness.cache->fetchedAhead) {
        fetched.push_back(base(url));
    }
    EXPECT_EQ(fetched, order);
    // Equality checks both sides: the limit is not passed, and it is reached, so the fetching is
    // not simply one after another.
    EXPECT_EQ(harness.cache->mostInFlight, MediaPrefetch::kParallel);
    EXPECT_EQ(harness.cache->pins.size(), order.size());

    // The session keeps them pinned when the overview goes; leaving both lets them go.
    harness.open();
    // Closed after the session has opened, so there is no moment in which nobody needs the pins.
    // The 20 seconds that follow give a late release time to show itself.
    harness.overviewShows.close();
    harness.loop.advance(20s);
    EXPECT_EQ(harness.cache->pins.size(), order.size());
    harness.close();
    EXPECT_TRUE(harness.cache->pins.empty());
}

TEST(WorkoutOffline, EverythingFetchedTheSessionPlaysToItsEndWithEveryClipAfterTheNetworkGoes) {
    OfflineHarness harness;
    harness.openOverview();
    harness.fetchUntil("Ready offline");
    // Cut before the session opens, so each clip it plays has to come from the cache.
    harness.cache->networkUp = false;

    EXPECT_EQ(harness.playSession(), 145);
    // Compares the whole list: 18 clips, none missing, repeated or out of order.
    EXPECT_EQ(harness.clips("play"), OfflineHarness::clipsOf(1, 9));
    EXPECT_TRUE(harness.clips("load failed").empty());
}

TEST(WorkoutOffline, CutAtFourOfNineTheCachedSlotsSpeakAndTheOthersAreSilentAtOnceAndTheSessionEnds) {
    OfflineHarness harness;
    harness.openOverview();
    harness.fetchUntil("Getting ready offline · 4 of 9");
    harness.cache->networkUp = false;
    // Gives the fetches still under way time to fail, after which the overview reports the final
    // count instead of progress.
    harness.loop.advance(1s);
    EXPECT_EQ(harness.shown.back(), "Not all ready offline · 4 of 9");

    EXPECT_EQ(harness.playSession(), 145) << "the same length as with every clip";
    EXPECT_EQ(harness.clips("play"), OfflineHarness::clipsOf(1, 4));
    // None of the later exercises has a clip in the cache, although the fetching had gone on past
    // the fourth when the network went.
    EXPECT_EQ(harness.clips("load failed"), OfflineHarness::clipsOf(5, 9));
    for (std::size_t i = 0; i < harness.audio->calls.size(); ++i) {
        const fakes::AudioCall& failed = harness.audio->calls[i];
        if (failed.action == "load failed") {
            // Compared with the call just before it: the same virtual time means that the failure
            // took no time and cannot have stretched the session.
            EXPECT_EQ(failed.at, harness.audio->calls[i - 1].at) << failed.source << " failed without waiting";
        }
    }
}

TEST(WorkoutOfflineMedia, OneStepPerDistinctExerciseAndEachMediumFetchedOnce) {
    // `atOnce` is the number of ready groups before the start, `ready` and `failed` the numbers at
    // the end. In the second case s.mp3 belongs to two groups, so one failed fetch gives 2 failed
    // and leaves 1 ready. In the third, x and y are played in turn and x once more, yet that makes
    // 2 steps and 6 fetches. An empty URL counts as ready, which is why a group holding nothing
    // else is ready at once.
    const struct {
        const char* name;
        std::vector<PrefetchGroup> groups;
        Strings cached;
        Strings failing;
        Strings fetched;
        int atOnce;
        int ready;
        int failed;
    } cases[] = {
        {"a cached group counts at once and is not fetched",
         {{{"https://m/a.mp4", MediaKind::video}}, {{"https://m/b.mp4", MediaKind::video}}},
         {"https://m/a.mp4"}, {}, {"b.mp4"}, 1, 2, 0},
        {"a shared medium is fetched once and its failure fails every group that needs it",
         {{{"https://m/a.mp4", MediaKind::video}, {"https://m/s.mp3", MediaKind::sound}},
          {{"https://m/s.mp3", MediaKind::sound}},
          {{"https://m/c.mp4", MediaKind::video}}},
         {}, {"https://m/s.mp3"}, {"a.mp4", "s.mp3", "c.mp4"}, 0, 1, 2},
        {"an exercise played again is one step",
         workoutSessionMedia(workoutOf({block("A", 2, {exercise("x", 10), exercise("y", 10)}),
                                        block("B", 1, {exercise("x", 10)})})),
         {}, {}, {"x.mp4", "x-name.mp3", "x-tips.mp3", "y.mp4", "y-name.mp3", "y-tips.mp3"}, 0, 2, 0},
        {"an empty URL is nothing to fetch",
         {{{"", MediaKind::sound}, {"https://m/a.mp4", MediaKind::video}}, {{"", MediaKind::picture}}},
         {}, {}, {"a.mp4"}, 1, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new loop and cache for each case, so files, failures and the list of fetches do not
        // carry over.
        VirtualEventLoop loop;
        auto cache = std::make_shared<fakes::FakeCache>(loop);
        for (const std::string& url : c.cached) {
            cache->files[url] = "/cache/" + url;
        }
        for (const std::string& url : c.failing) {
            cache->failures[url] = FileCacheError::Kind::download;
        }
        MediaPrefetch prefetch(cache, c.groups);
        // Read before `start()`, so it covers what the constructor finds in the cache or finds
        // empty.
        EXPECT_EQ(prefetch.progress().ready, c.atOnce);
        prefetch.start(loop, [](const MediaPrefetch::Progress&) {});
        loop.advance(10s);
        Strings fetched;
        for (const std::string& url : cache->fetchedAhead) {
            fetched.push_back(base(url));
        }
        // Failed fetches are listed too: s.mp3 is expected here although it never arrives.
        EXPECT_EQ(fetched, c.fetched);
        EXPECT_EQ(prefetch.progress().ready, c.ready);
        EXPECT_EQ(prefetch.progress().failed, c.failed);
        // Finished means that no group is still open, not that all are ready; the case with two
        // failed groups passes as well.
        EXPECT_TRUE(prefetch.progress().finished());
    }
}

}  // namespace
}  // namespace kinora
