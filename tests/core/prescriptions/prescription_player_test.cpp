// The prescription list, its selection and the looping prescription player in virtual time.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "common/player/audio_settings.h"
#include "common/timer/timer_controller.h"
#include "common/video/video_player_notifier.h"
#include "core/error/error_text.h"
#include "core/fakes/fake_exercises_repository.h"
#include "core/fakes/player_harness.h"
#include "features/prescriptions/presentation/controllers/prescription_audio_player_controller.h"
#include "features/prescriptions/presentation/controllers/prescription_audio_settings_controller.h"
#include "features/prescriptions/presentation/controllers/prescription_categories_controller.h"
#include "features/prescriptions/presentation/controllers/prescription_overview_controller.h"
#include "features/prescriptions/presentation/controllers/prescription_prefetch_controller.h"
#include "features/workout/presentation/session/controllers/workout_audio_settings.h"
#include "navigation/router_provider.h"
#include "persistence/usage_data_manager.h"

namespace kinora {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

// The three media addresses are built from the name, so an expected cue or download such as
// "b-tips.mp3" tells which exercise it belongs to. With the default length of 10 s one exercise
// takes 16 s of a round: the 10 s, one second more and the 5 s preview of the next.
PrescribedExercise prescribed(std::int64_t id, const std::string& name, std::int64_t seconds = 10) {
    return PrescribedExercise{.id = id,
                              .name = name,
                              .recommendedDuration = seconds,
                              .exerciseVideo = "https://media.test/" + name + ".mp4",
                              .exerciseAudioCue = "https://media.test/" + name + "-tips.mp3",
                              .exerciseAudioName = "https://media.test/" + name + "-name.mp3"};
}

// Only the id and the exercises vary between segments. An empty vector is a valid argument and
// gives the kind of segment that the list leaves out.
BodySegmentExercise segment(std::int64_t id, std::vector<PrescribedExercise> exercises) {
    return BodySegmentExercise{.bodySegmentId = id, .status = "red", .label = "S" + std::to_string(id),
                               .prescribedExecises = std::move(exercises)};
}

/// The prescriptions list on screen, and the player opened above it by a tap.
class PrescriptionPlayerTest : public ::testing::Test {
protected:
    // Both overrides capture this and look at backend and harness.cache when a provider is built,
    // not here. While harness is being constructed, backend does not exist yet, because it is
    // declared later.
    PrescriptionPlayerTest()
        : harness({exercisesRepositoryProvider.overrideWith(
                       [this](Ref&) -> std::shared_ptr<IExercisesRepository> { return backend; }),
                   fileCacheProvider.overrideWith(
                       [this](Ref&) { return std::static_pointer_cast<FileCache>(harness.cache); })}) {}

    // Can be called repeatedly within one test. The old subscription is closed and pending work is
    // run before the new listen, so that the new segments are loaded instead of the previous list
    // being kept.
    void showList(std::vector<BodySegmentExercise> segments) {
        backend->segments = std::move(segments);
        list.close();
        harness.loop.runPending();
        list = harness.store.listen(prescriptionCategoriesControllerProvider, [](const auto*, const auto&) {});
        harness.loop.advance(1s);
        // Taken after the second granted for loading, so that time zero in trace and cues() is the
        // moment from which a tap can follow.
        origin = harness.loop.now();
    }
    /// Taps the tile and shows the player; its states go to `trace` as "<s> info b@1".
    void tap(std::int64_t segmentId, std::int64_t exerciseId) {
        // The selection has to be made before the player is listened to: a player built without
        // one reports itself unavailable.
        openPrescribedExercise(harness.store, segmentId, exerciseId);
        // The final true delivers the current state at once, so trace has its first entry as soon
        // as tap() returns, without the loop having to run.
        screen = harness.store.listen(
            prescriptionOverviewControllerProvider,
            [this](const auto*, const PrescriptionOverviewState& state) { trace.push_back(describe(state)); }, true);
    }
    void leave() {
        // Leaving takes all three steps: the route is popped, the last listener goes, and the loop
        // then gets the chance to dispose of what nobody listens to. A later tap() therefore
        // builds a new player.
        harness.store.read(routerProvider)->pop();
        screen.close();
        harness.loop.runPending();
    }
    PrescriptionOverviewController& player() { return harness.store.notifier(prescriptionOverviewControllerProvider); }
    // Whole seconds, with fractions cut off: a state that arrives 11.9 s after the origin is
    // traced as 11.
    long long now() const {
        return std::chrono::duration_cast<std::chrono::seconds>(harness.loop.now() - origin).count();
    }
    // The time is read when the state arrives, since this runs inside the listener. A state that
    // is neither info nor preview is taken to be unavailable, so another kind of state would need
    // its own branch here.
    std::string describe(const PrescriptionOverviewState& state) const {
        const std::string at = std::to_string(now()) + " ";
        if (const auto* info = state.as<PrescriptionOverviewState::prescribedExerciseInfo>()) {
            return at + "info " + info->prescribedExercise.name + "@" +
                   std::to_string(info->prescribedExercise.bodySegmentId);
        }
        if (const auto* preview = state.as<PrescriptionOverviewState::prescribedExercisePreview>()) {
            return at + "preview " + preview->prescribedExercise.name;
        }
        return at + "unavailable " + state.as<PrescriptionOverviewState::unavailable>()->reason;
    }
    /// The cues since the list was loaded, as "<seconds> <file>".
    Strings cues() const {
        Strings since;
        for (const std::string& cue : harness.cues()) {
            // A harness cue starts with its time on the loop's own clock. stod reads that number
            // and stops at the blank; taking off the origin makes it relative to the loaded list.
            const double at = std::stod(cue) - std::chrono::duration<double>(origin.time_since_epoch()).count();
            // Rounding to whole milliseconds removes what the floating-point subtraction leaves
            // behind. With an origin of 1 s, "3.100 a-tips.mp3" becomes 2100 ms and then "2.100
            // a-tips.mp3"; the substring starts at the blank and so brings the separator along.
            since.push_back(fakes::FakeAudioPlayers::seconds(std::llround(at * 1000)) + cue.substr(cue.find(' ')));
        }
        return since;
    }

    // Has to stay the first member: backend is initialised with its loop, and the subscriptions
    // declared below are destroyed before the store they listen to.
    fakes::PlayerHarness harness;
    std::shared_ptr<fakes::FakeExercisesRepository> backend =
        std::make_shared<fakes::FakeExercisesRepository>(harness.loop);
    Subscription list;
    Subscription screen;
    // Grows over all visits of a test, as neither tap() nor leave() empties it. Tests with several
    // visits look at back() or clear it themselves.
    Strings trace;
    TimePoint origin{};
};

// Played as one flat loop across the segments: a, b, c and then a again. This makes a the first
// entry and c the last one for the tests of the ends.
const std::vector<BodySegmentExercise> kTwoSegments{
    segment(1, {prescribed(1, "a"), prescribed(2, "b")}), segment(2, {prescribed(3, "c")})};

TEST_F(PrescriptionPlayerTest, TheListKeepsSegmentsWithExercisesAndEveryTapCounts) {
    // Exercise 1 stands in two segments, so its id alone does not identify a tile. Segment 7 has
    // no exercises, which is why two of the three segments remain.
    showList({segment(1, {prescribed(1, "a")}), segment(7, {}), segment(2, {prescribed(1, "a")})});
    const auto value = harness.store.read(prescriptionCategoriesControllerProvider);
    ASSERT_TRUE(value.hasData());
    ASSERT_EQ(value.value().size(), 2u);
    EXPECT_FALSE(prescriptionsBarCastsShadow(value.value()));
    EXPECT_EQ(backend->users, Strings{""});

    tap(2, 1);
    // The pair holds the segment first and the exercise second.
    EXPECT_EQ(harness.store.read(selectedPrescribedExerciseIndexProvider),
              (std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>>{2, 1}));
    EXPECT_EQ(harness.store.read(routerProvider)->currentLocation(), "/prescription");
    EXPECT_EQ(trace, Strings{"0 info a@2"}) << "the entry of the tapped segment";
    leave();
    tap(2, 1);
    EXPECT_EQ(trace.back(), "0 info a@2") << "the same tile again starts afresh";
    // Views are counted per tap, not per distinct exercise: both taps were on the same tile.
    EXPECT_EQ(harness.store.read(usageDataManagerProvider).exercisesViewed, 2);
}

TEST_F(PrescriptionPlayerTest, WhileOpenItFetchesTheListAheadFromTheTappedExerciseRoundToTheOneBefore) {
    // Four entries but three distinct exercises, as a is prescribed in both segments. Starting
    // from b, the order is b, c and then a, which is fetched once.
    showList({segment(1, {prescribed(1, "a"), prescribed(2, "b")}), segment(2, {prescribed(3, "c"), prescribed(1, "a")})});
    tap(1, 2);
    Strings shown;
    Subscription readiness = harness.store.listen(
        prescriptionPrefetchControllerProvider,
        [&](const OfflineReadiness*, const OfflineReadiness& now) { shown.push_back(offlineReadinessText(now)); }, true);
    harness.loop.advance(10s);
    EXPECT_EQ(shown, (Strings{"Getting ready offline · 0 of 3", "Getting ready offline · 1 of 3",
                              "Getting ready offline · 2 of 3", "Ready offline"}))
        << "a under two segments is one exercise";
    Strings fetched;
    for (const std::string& url : harness.cache->fetchedAhead) {
        // Keeps what follows the last slash, so the expected order can be written with bare file
        // names.
        fetched.push_back(url.substr(url.rfind('/') + 1));
    }
    EXPECT_EQ(fetched, (Strings{"b.mp4", "b-name.mp3", "b-tips.mp3", "c.mp4", "c-name.mp3", "c-tips.mp3", "a.mp4",
                                "a-name.mp3", "a-tips.mp3"}));
    // Three exercises with a video, a name and tips each make nine pinned files, held for as long
    // as the player is open.
    EXPECT_EQ(harness.cache->pins.size(), 9U);

    // The test's own subscription has to go first. Otherwise it would still be listening to the
    // prefetch controller when the pins are expected to be released.
    readiness.close();
    leave();
    EXPECT_TRUE(harness.cache->pins.empty());
}

TEST_F(PrescriptionPlayerTest, AFailedListIsAnError) {
    // Set before showList(), because the list is requested inside it and the failure has to be in
    // place by then.
    backend->failure = "down";
    showList({});
    const auto value = harness.store.read(prescriptionCategoriesControllerProvider);
    ASSERT_TRUE(value.hasError());
    EXPECT_EQ(errorText(value.error()), "Exception: down");
}

TEST_F(PrescriptionPlayerTest, PlaysTheTappedExerciseAtOnceThenTheOthersInALoop) {
    showList(kTwoSegments);
    tap(1, 2);
    // Each step takes 16 s: b runs from 0 to 11, the preview of c from 11 to 16, and c starts at
    // 16. Three steps bring b back at 48, so 50 s shows one whole loop and its wrap.
    harness.loop.advance(50s);
    EXPECT_EQ(trace, (Strings{"0 info b@1", "11 preview c", "16 info c@2", "27 preview a", "32 info a@1",
                              "43 preview b", "48 info b@1"}))
        << "each exercise lasts one second more than its countdown of 10";
    leave();
    tap(2, 3);
    EXPECT_EQ(trace.back(), "50 info c@2") << "another tile after leaving: built anew, it plays at once";
}

TEST_F(PrescriptionPlayerTest, NextPreviousAndTheirEnds) {
    showList(kTwoSegments);
    tap(2, 3);
    harness.loop.advance(2s);
    player().setNextPrescribedExercise();
    EXPECT_EQ(trace.back(), "2 preview a") << "after the last, the first";
    harness.loop.advance(5s);
    // The stops made so far are counted first, so that the check below sees only the four that the
    // single call to previous adds.
    const auto stops = std::ranges::count(harness.audio->calls, std::string("stop"), &fakes::AudioCall::action);
    player().setPreviousPrescribedExercise();
    EXPECT_EQ(trace.back(), "7 info a@1") << "on the first only the sounds stop";
    EXPECT_EQ(std::ranges::count(harness.audio->calls, std::string("stop"), &fakes::AudioCall::action), stops + 4);
    // Next goes through a 5 s preview, from 7 to 12, while previous at 12 shows a at once. That is
    // why the last two trace entries have the same time.
    player().setNextPrescribedExercise();
    harness.loop.advance(5s);
    player().setPreviousPrescribedExercise();
    EXPECT_EQ(trace, (Strings{"0 info c@2", "2 preview a", "7 info a@1", "7 preview b", "12 info b@1", "12 info a@1"}));
}

TEST_F(PrescriptionPlayerTest, PreviousLeavesTheShownCountdownRunningOn) {
    showList(kTwoSegments);
    tap(1, 2);
    // The countdown is looked up by its length, so a and b, both 10 s long, share this one. The
    // subscription takes the place of the screen that shows it.
    auto countdown = harness.store.listen(timerControllerProvider(10), [](const auto*, const auto&) {});
    harness.loop.advance(4s);
    ASSERT_EQ(harness.store.read(timerControllerProvider(10)).timeLeft, "0:06");
    player().setPreviousPrescribedExercise();
    EXPECT_EQ(trace.back(), "4 info a@1");
    harness.loop.advance(1s);
    EXPECT_EQ(harness.store.read(timerControllerProvider(10)).timeLeft, "0:05")
        << "a has the same length as b: the shown countdown goes on from where b was";
}

TEST_F(PrescriptionPlayerTest, TheEndOfACountdownPausesTheVideoOfTheLastEntryWhenItIsReady) {
    const struct {
        const char* what;
        std::int64_t tapped;
        const char* next;  // the entry that is current after the countdown of the tapped one
        Strings videoCalls;
    } cases[] = {
        {"a ends: b comes next and is the last entry", 1, "b", {"pause"}},
        {"b ends: the list wraps to a, which is not the last", 2, "a", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The video watched is that of the entry that comes next, not of the one tapped, because
        // the next entry is already current when the countdown ends.
        const std::string url = std::string("https://media.test/") + c.next + ".mp4";
        harness.cacheVideo(url);
        showList({segment(1, {prescribed(1, "a"), prescribed(2, "b")})});
        tap(1, c.tapped);
        auto video = harness.store.listen(videoPlayerNotifierProvider(url), [](const auto*, const auto&) {});
        harness.loop.advance(1s);
        // Reads the calls of the first second and drops them, so that the comparison below is
        // about what the end of the countdown causes.
        harness.videoCalls(url);
        // With the second before, this makes 11 s: the countdown of 10 and the one second more
        // after which the next preview begins.
        harness.loop.advance(10s);
        EXPECT_EQ(trace.back(), std::string("11 preview ") + c.next);
        EXPECT_EQ(harness.videoCalls(url), c.videoCalls);
        video.close();
        leave();
    }
}

TEST_F(PrescriptionPlayerTest, CuesFollowTheNameAndTheCountdown) {
    const struct {
        const char* name;
        PrescribedExercise exercise;
        // Points to the setter that switches one sound off for the case. Null leaves the settings
        // at their defaults.
        void (PrescriptionAudioSettingsController::*off)();
        Strings cues;
    } cases[] = {
        {"a name of 2 s, then the tips; half-way at 31 s of 60", prescribed(1, "a", 60), nullptr,
         {"0.000 a-name.mp3", "2.100 a-tips.mp3", "31.000 audio-half-way.mp3", "58.000 audio-countdown.mp3"}},
        {"without the name the tips start at once", prescribed(1, "a", 60),
         &PrescriptionAudioSettingsController::setAudioName,
         {"0.000 a-tips.mp3", "31.000 audio-half-way.mp3", "58.000 audio-countdown.mp3"}},
        {"no tips URL: the name alone", [] { auto e = prescribed(1, "a", 60); e.exerciseAudioCue = ""; return e; }(),
         nullptr, {"0.000 a-name.mp3", "31.000 audio-half-way.mp3", "58.000 audio-countdown.mp3"}},
        {"a length of 0 lasts a second, half-way at its tick", prescribed(1, "a", 0),
         &PrescriptionAudioSettingsController::setFormTips,
         {"0.000 a-name.mp3", "1.000 audio-half-way.mp3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        // Calls pile up over the cases. Without this, the cues of the case before would show up
        // again, with times before the new origin.
        harness.audio->calls.clear();
        // A name of 2 s puts the tips at 2.100 and not at 2.000, because the clip takes 0.1 s to
        // load before it starts.
        harness.audio->lengths["https://media.test/a-name.mp3"] = 2s;
        // Brings back the default settings. The name switched off in the second case would
        // otherwise stay off in the third, which expects to hear it.
        harness.store.invalidate(prescriptionAudioSettingsControllerProvider);
        if (c.off) {
            (harness.store.notifier(prescriptionAudioSettingsControllerProvider).*c.off)();
        }
        showList({segment(1, {c.exercise})});
        tap(1, 1);
        harness.loop.advance(c.exercise.recommendedDuration + 1 > 1 ? 61s : 1s);
        Strings firstRound;
        for (const auto& cue : cues()) {
            // The bound is one second past the length and is inclusive, so the half-way sound at
            // 1.000 of an exercise of length 0 still belongs to the first round.
            if (std::stod(cue) <= static_cast<double>(c.exercise.recommendedDuration + 1)) {
                firstRound.push_back(cue);
            }
        }
        EXPECT_EQ(firstRound, c.cues);
        leave();
    }
}

TEST_F(PrescriptionPlayerTest, AMoveDuringTheNameDropsThePendingTips) {
    harness.audio->lengths["https://media.test/a-name.mp3"] = 3s;
    showList({segment(1, {prescribed(1, "a", 60), prescribed(2, "b", 60)})});
    tap(1, 1);
    harness.loop.advance(1s);
    player().setNextPrescribedExercise();
    // Ends at 5 s. The tips of a would have been due at 3.1 s, and b follows its preview at 6 s,
    // so the name of a has to be the only cue.
    harness.loop.advance(4s);
    EXPECT_EQ(cues(), Strings{"0.000 a-name.mp3"});
}

TEST_F(PrescriptionPlayerTest, TipsWaitForTheNamesLengthWhenThePlayerTellsItLate) {
    const std::string name = "https://media.test/a-name.mp3";
    const struct {
        const char* what;
        Duration at;  // after the tap; the name has loaded at 0.1 s without a length
        std::optional<std::chrono::milliseconds> length;  // told then; none: the name ends then
        Strings cues;
    } cases[] = {
        {"a length of 2 s told at 0.5 s: tips 2 s after the name began", 500ms, 2000ms,
         {"0.000 a-name.mp3", "2.100 a-tips.mp3", "31.000 audio-half-way.mp3"}},
        {"the end told first", 1500ms, std::nullopt,
         {"0.000 a-name.mp3", "1.500 a-tips.mp3", "31.000 audio-half-way.mp3"}},
        {"a length told after it has passed: tips at once", 3s, 1000ms,
         {"0.000 a-name.mp3", "3.000 a-tips.mp3", "31.000 audio-half-way.mp3"}},
        {"told nothing until half-way: the half-way sound ends the wait", 32s, 2000ms,
         {"0.000 a-name.mp3", "31.000 audio-half-way.mp3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        harness.audio->calls.clear();
        showList({segment(1, {prescribed(1, "a", 60)})});
        tap(1, 1);
        harness.loop.advance(c.at);
        // Without a length the player reports the end of the clip instead, which is the other
        // event that lets the tips begin.
        if (c.length) {
            harness.audio->tellLength(name, *c.length);
        } else {
            harness.audio->tellEnded(name);
        }
        // Every case stops 35 s after the tap: late enough for the half-way sound at 31 s, and
        // before the countdown sound at 58 s.
        harness.loop.advance(35s - c.at);
        EXPECT_EQ(cues(), c.cues);
        leave();
    }
}

TEST_F(PrescriptionPlayerTest, APauseBeforeTheTipsNeverPlaysTheTipsOfTheExerciseBefore) {
    harness.audio->lengths["https://media.test/a-name.mp3"] = 1s;
    harness.audio->lengths["https://media.test/b-name.mp3"] = 3s;
    const struct {
        const char* where;
        Duration pauseAt;
    } cases[] = {{"in the preview of b", 12s}, {"in b before its tips", 17s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        harness.audio->calls.clear();
        showList({segment(1, {prescribed(1, "a"), prescribed(2, "b")})});
        tap(1, 1);  // a plays 0–11 s with its tips from 1.1 s; b's preview 11–16 s
        // The name of b lasts 3 s, so at 17 s, one second into b, its tips are still waiting. At
        // 12 s b has not begun at all.
        harness.loop.advance(c.pauseAt);
        // One method both pauses and resumes; the second call, a second later, lets the player go
        // on.
        player().pausePlayPrescribedExercise();
        harness.loop.advance(1s);
        player().pausePlayPrescribedExercise();
        // Each case covers 26 s in all. That reaches the tips of b but ends before a comes round
        // again, so one play of each clip is the right count.
        harness.loop.advance(25s - c.pauseAt);
        EXPECT_EQ(harness.audio->plays("a-tips").size(), 1u) << "a's tips only in a";
        EXPECT_EQ(harness.audio->plays("b-tips").size(), 1u);
        leave();
    }
}

TEST_F(PrescriptionPlayerTest, RestartShowsTheFullCountdownAtOnceAndPlaysAgainAfterTheLeadIn) {
    harness.audio->lengths["https://media.test/a-name.mp3"] = 2s;
    showList({segment(1, {prescribed(1, "a", 60), prescribed(2, "b", 60)})});
    tap(1, 1);
    // Listens to the countdown of length 60 as the screen would, so that the restart can be seen
    // in its text right away, before the loop moves.
    auto countdown = harness.store.listen(timerControllerProvider(60), [](const auto*, const auto&) {});
    harness.loop.advance(20s);
    player().restartPrescribedExercise();
    EXPECT_EQ(harness.store.read(timerControllerProvider(60)).timeLeft, "1:00");
    // The restart at 20 s waits 5 s and plays from 25 s on. The cues follow from there: half-way
    // at 25 + 31 = 56, the countdown sound at 25 + 58 = 83 and the end at 25 + 61 = 86.
    harness.loop.advance(70s);
    EXPECT_EQ(trace, (Strings{"0 info a@1", "86 preview b"})) << "the state stays; the next preview 66 s later";
    EXPECT_EQ(cues(), (Strings{"0.000 a-name.mp3", "2.100 a-tips.mp3", "25.000 a-name.mp3", "27.100 a-tips.mp3",
                               "56.000 audio-half-way.mp3", "83.000 audio-countdown.mp3"}))
        << "the name again 5 s after the restart, then a full exercise";
}

TEST_F(PrescriptionPlayerTest, PauseTogglesTheTipsThenHoldsTheCountdown) {
    harness.audio->lengths["https://media.test/a-name.mp3"] = 2s;
    showList({segment(1, {prescribed(1, "a", 60)})});
    tap(1, 1);
    harness.loop.advance(5s);  // the tips speak since 2.2 s
    player().pausePlayPrescribedExercise();
    harness.loop.advance(30s);
    player().pausePlayPrescribedExercise();
    harness.loop.advance(30s);
    EXPECT_EQ(cues(), (Strings{"0.000 a-name.mp3", "2.100 a-tips.mp3", "61.000 audio-half-way.mp3"}))
        << "half-way 31 s of playing after the start, 30 s of them paused";
    // The resumed clip adds no second cue, so holding and resuming shows only in the raw calls:
    // play at 2.1 s, pause at 5 s, play at 35 s.
    Strings tips;
    for (const auto& call : harness.audio->calls) {
        if (call.source.ends_with("a-tips.mp3") && (call.action == "pause" || call.action == "play")) {
            tips.push_back(call.action);
        }
    }
    EXPECT_EQ(tips, (Strings{"play", "pause", "play"}));
}

TEST_F(PrescriptionPlayerTest, TipsThatHaveEndedStaySilentThroughPausesAndResumes) {
    const std::string tips = "https://media.test/a-tips.mp3";
    harness.audio->lengths["https://media.test/a-name.mp3"] = 2s;
    showList({segment(1, {prescribed(1, "a", 60)})});
    tap(1, 1);
    harness.loop.advance(5s);  // the tips speak since 2.1 s
    harness.audio->tellEnded(tips);
    // Two rounds, because the first resume must not leave the clip in a state in which the second
    // pause or resume would touch it again.
    for (int round = 0; round < 2; ++round) {
        harness.loop.advance(1s);
        player().pausePlayPrescribedExercise();
        harness.loop.advance(2s);
        player().pausePlayPrescribedExercise();
    }
    // Brings the test to 21 s, of which 4 s were paused. The half-way sound needs 31 s of playing,
    // so name and tips stay the only cues.
    harness.loop.advance(10s);
    Strings asked;
    for (const auto& call : harness.audio->calls) {
        if (call.source == tips && (call.action == "play" || call.action == "pause")) {
            asked.push_back(call.action);
        }
    }
    EXPECT_EQ(asked, Strings{"play"})
        << "an ended clip is still asked to play: a pause holds it, a resume finds it done";
    EXPECT_EQ(cues(), (Strings{"0.000 a-name.mp3", "2.100 a-tips.mp3"}));
}

TEST_F(PrescriptionPlayerTest, WithoutASelectionInTheListTheStateSaysSo) {
    showList(kTwoSegments);
    // Listens directly instead of going through tap(), so the player is built while nothing is
    // selected.
    screen = harness.store.listen(prescriptionOverviewControllerProvider,
                                  [this](const auto*, const auto& state) { trace.push_back(describe(state)); }, true);
    EXPECT_EQ(trace, Strings{"0 unavailable No prescribed exercise was chosen."});
    screen.close();
    // Segment 1 exists but has no exercise 9. This gives a different reason from having no
    // selection at all.
    tap(1, 9);
    EXPECT_EQ(trace.back(), "0 unavailable This exercise is no longer prescribed.");
    player().setNextPrescribedExercise();
    harness.loop.advance(30s);
    // Even a move and 30 s of waiting must not create an audio player while the state is
    // unavailable.
    EXPECT_EQ(harness.audio->created, 0);
}

TEST_F(PrescriptionPlayerTest, ItsSettingsAreItsOwn) {
    harness.store.notifier(prescriptionAudioSettingsControllerProvider).setFormTips();
    // Both settings have a formTips value. Switching it off for prescriptions has to leave the one
    // of the other provider on.
    EXPECT_FALSE(harness.store.read(prescriptionAudioSettingsControllerProvider).formTips);
    EXPECT_TRUE(harness.store.read(audioSettingsControllerProvider).formTips);
}

TEST_F(PrescriptionPlayerTest, GoingInAndOutLeavesNothingRunning) {
    showList(kTwoSegments);
    harness.cacheVideo("https://media.test/a.mp4");
    // Counted with the list already shown, so what the list itself holds is part of the baseline
    // and each visit is measured against it.
    const std::size_t before = harness.store.holderCount(Lifetime::autoDispose);
    for (int visit = 0; visit < 5; ++visit) {
        tap(1, 1);
        auto countdown = harness.store.listen(timerControllerProvider(10), [](const auto*, const auto&) {});
        auto video = harness.store.listen(videoPlayerNotifierProvider("https://media.test/a.mp4"),
                                          [](const auto*, const auto&) {});
        harness.loop.advance(3s);
        // Leaves while paused, so the clean-up also has to cover a countdown that is being held
        // and not only one that runs.
        player().pausePlayPrescribedExercise();
        countdown.close();
        video.close();
        leave();
        const auto calls = harness.audio->calls.size();
        // A minute is longer than a whole loop of 48 s, so a timer left behind would have had time
        // to make a sound.
        harness.loop.advance(60s);
        EXPECT_EQ(harness.audio->calls.size(), calls) << "no cue after leaving";
        EXPECT_EQ(harness.audio->live(), 0);
        EXPECT_EQ(harness.loop.pendingCount(), 0u);
        EXPECT_EQ(harness.store.holderCount(Lifetime::autoDispose), before);
        EXPECT_FALSE(player().isTicking());
    }
    // One video for each of the five visits: none is carried over to the next visit and none is
    // made twice.
    EXPECT_EQ(harness.videos->made.size(), 5u);
}

}  // namespace
}  // namespace kinora
