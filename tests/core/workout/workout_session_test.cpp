// The workout player in virtual time: laying out, lead-ins, cues, pause and the moves.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/player/audio_settings.h"
#include "common/timer/timer_controller.h"
#include "common/video/video_player_notifier.h"
#include "core/workout/workout_fixture.h"
#include "persistence/usage_data_manager.h"

namespace kinora {
namespace {

using namespace std::chrono_literals;
using fakes::block;
using fakes::exercise;
using fakes::workoutOf;
using fakes::WorkoutPlayerHarness;
using Strings = std::vector<std::string>;

// Each expected trace adds up fixed steps: a new phase shows for 5 s, the preview of a slot for 5
// s, then the exercise runs its length. In the first case x starts at 10 and ends at 20, y's
// preview ends at 25, and B's phase waits for the end of the fourth slot at 65. The second round
// of A brings no phase of its own.
TEST(WorkoutSessionLayout, PlaysEveryBlockAsOftenAsItSaysWithPhasesWhereTheNameChanges) {
    const struct {
        const char* name;
        Workout workout;
        // An entry starts with the second it happens. A phase carries the block's position and the
        // count of blocks, a preview the slot's position and the count of slots, and "togo" the
        // slots that follow the running one.
        Strings trace;
    } cases[] = {
        {"A twice (x, y), then B once (z)",
         workoutOf({block("A", 2, {exercise("x", 10), exercise("y", 10)}), block("B", 1, {exercise("z", 10)})}),
         {"0 phase 1/2 A", "5 coming x 1/5", "10 exercise x A togo 4", "20 coming y 2/5", "25 exercise y A togo 3",
          "35 coming x 3/5", "40 exercise x A togo 2", "50 coming y 4/5", "55 exercise y A togo 1",
          "65 phase 2/2 B", "70 coming z 5/5", "75 exercise z B togo 0", "85 complete 5"}},
        {"a middle block of no repetition is skipped but counted",
         workoutOf({block("A", 1, {exercise("x", 10)}), block("B", 0, {exercise("y", 10)}),
                    block("C", 1, {exercise("z", 10)})}),
         {"0 phase 1/3 A", "5 coming x 1/2", "10 exercise x A togo 1", "20 phase 3/3 C", "25 coming z 2/2",
          "30 exercise z C togo 0", "40 complete 2"}},
        {"neighbours of one name make one phase",
         workoutOf({block("A", 1, {exercise("x", 10)}), block("A", 1, {exercise("y", 10)})}),
         {"0 phase 1/2 A", "5 coming x 1/2", "10 exercise x A togo 1", "20 coming y 2/2",
          "25 exercise y A togo 0", "35 complete 2"}},
        {"a first block without slots opens the session and names the first slot until the first move",
         workoutOf({block("A", 0, {exercise("x", 10)}), block("B", 1, {exercise("y", 10)})}),
         {"0 phase 1/2 A", "5 coming y 1/1", "10 exercise y A togo 0", "20 complete 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness per case puts the clock back to 0 and the completion count back to none,
        // which the check for 1 relies on.
        WorkoutPlayerHarness player(c.workout);
        player.open();
        player.loop.advance(200s);
        EXPECT_EQ(player.trace, c.trace);
        EXPECT_EQ(player.store.read(usageDataManagerProvider).workoutsCompleted, 1);
    }
}

TEST(WorkoutSessionLayout, NothingToPlayIsAClearStateAndNegativeLengthsCountAsNone) {
    {
        WorkoutPlayerHarness player(workoutOf({block("A", 0, {exercise("x", 10)})}));
        player.open();
        EXPECT_EQ(player.trace, Strings{"0 unavailable This workout has no exercise to play."});
        player.session().setNextExercise();
        player.session().pausePlayExercise();
        player.loop.advance(60s);
        EXPECT_EQ(player.trace.size(), 1u);
        EXPECT_EQ(player.audio->created, 0);
    }
    {
        fakes::PlayerHarness bare;
        auto screen = bare.store.listen(workoutSessionControllerProvider, [](const auto*, const auto&) {});
        EXPECT_EQ(testing::PrintToString(bare.store.read(workoutSessionControllerProvider)),
                  "WorkoutSessionState.unavailable(reason: No workout has been loaded.)");
        EXPECT_FALSE(bare.store.exists(buildrSessionLoadingControllerProvider)) << "it loads nothing itself";
    }
    {
        // The length of -20 s runs as 0 s: x starts at 10 and y's preview follows in the same
        // second. x still counts as a slot, hence "complete 2" at 25 s, which is 10 + 0 + 5 + 10.
        WorkoutPlayerHarness player(workoutOf({block("A", 1, {exercise("x", -20), exercise("y", 10)})}));
        player.open();
        player.loop.advance(60s);
        EXPECT_EQ(player.trace, (Strings{"0 phase 1/1 A", "5 coming x 1/2", "10 exercise x A togo 1",
                                         "10 coming y 2/2", "15 exercise y A togo 0", "25 complete 2"}));
    }
}

// The exercise starts at 10 s with its name; the tips follow 3 s later, the half-way sound after
// half the length and the countdown with 3 s left. For 30 s that gives 10, 13, 25 and 37. At 6 s
// the last three all fall on 13 and must keep the order tips, half-way, countdown. An exercise of
// 1 s ends before the tips and never has 3 s left, so both drop out.
TEST(WorkoutSessionCues, FallOnTheirSecondsInTheirOrder) {
    const struct {
        int duration;
        Strings cues;
    } cases[] = {
        {30, {"0.000 audio-welcome.mp3", "10.000 x-name.mp3", "13.000 x-tips.mp3", "25.000 audio-half-way.mp3",
              "37.000 audio-countdown.mp3", "40.000 audio-complete.mp3"}},
        {6, {"0.000 audio-welcome.mp3", "10.000 x-name.mp3", "13.000 x-tips.mp3", "13.000 audio-half-way.mp3",
             "13.000 audio-countdown.mp3", "16.000 audio-complete.mp3"}},
        {1, {"0.000 audio-welcome.mp3", "10.000 x-name.mp3", "11.000 audio-half-way.mp3",
             "11.000 audio-complete.mp3"}},
        {0, {"0.000 audio-welcome.mp3", "10.000 x-name.mp3", "10.000 audio-complete.mp3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        WorkoutPlayerHarness player(workoutOf({block("A", 1, {exercise("x", c.duration)})}));
        player.open();
        player.loop.advance(60s);
        EXPECT_EQ(player.cues(), c.cues);
    }
}

TEST(WorkoutSessionCues, TheNameAndTipsPlayWhenLoadedUnlessStoppedBefore) {
    WorkoutPlayerHarness player(workoutOf({block("A", 1, {exercise("x", 30), exercise("y", 30)})}));
    player.audio->loadDelays["https://media.test/y-name.mp3"] = 2s;
    player.open();
    player.loop.advance(10s + 100ms);
    // The test above lists the same clip at 10.000 through cues(), the moment it is asked for;
    // plays() gives the moment the sound starts, once the clip has loaded.
    EXPECT_EQ(player.audio->plays("x-name"), Strings{"10.100 https://media.test/x-name.mp3"});
    player.loop.advance(3s);  // x ends at 40 s; y starts at 45 s
    EXPECT_EQ(player.audio->plays("x-tips"), Strings{"13.100 https://media.test/x-tips.mp3"});

    // The clock stands at 13.1 s, so the difference brings it to 45 s exactly, the start of y.
    player.loop.advance(45s - player.loop.now().time_since_epoch());
    player.loop.advance(1s);
    player.session().setPreviousExercise();  // y's name is still loading: the stop drops it
    // y's name would have finished loading at 47 s; running on to 51 s passes that moment, so a
    // late start would be recorded.
    player.loop.advance(5s);
    EXPECT_EQ(player.audio->plays("y-name"), Strings{}) << "a stopped clip never starts late";
}

// x has 10 s left when it is paused at 30 s. The 20 s of pause move its end from 40 to 60 and the
// countdown sound from 37 to 57.
TEST(WorkoutSessionPause, HoldsTheCountdownTheShownCountdownTheVideoAndTheTips) {
    WorkoutPlayerHarness player(workoutOf({block("A", 1, {exercise("x", 30), exercise("y", 30)})}));
    player.cacheVideo("https://media.test/x.mp4");
    player.open();
    player.loop.advance(10s);  // x starts; its view shows the countdown and the video
    // The provider is keyed by the length in seconds, so 30 reaches the countdown of x. This
    // listener and the next stand in for the view that shows the countdown and the video.
    auto countdown = player.store.listen(timerControllerProvider(30), [](const auto*, const auto&) {});
    auto video = player.store.listen(videoPlayerNotifierProvider("https://media.test/x.mp4"),
                                     [](const auto*, const auto&) {});
    player.loop.advance(20s);  // right after the tick r = 10
    // Reading the calls also empties the record, so this throws away what came before the pause
    // and the next reading shows "pause" alone.
    player.videoCalls("https://media.test/x.mp4");
    player.session().pausePlayExercise();
    EXPECT_EQ(player.store.read(timerControllerProvider(30)).timerState, TimerState::paused);
    EXPECT_EQ(player.videoCalls("https://media.test/x.mp4"), Strings{"pause"});
    player.loop.advance(20s);
    EXPECT_EQ(player.store.read(timerControllerProvider(30)).timeLeft, "0:10") << "held";

    player.session().pausePlayExercise();
    EXPECT_EQ(player.videoCalls("https://media.test/x.mp4"), Strings{"play"});
    player.loop.advance(10s);
    EXPECT_EQ(player.cues(), (Strings{"0.000 audio-welcome.mp3", "10.000 x-name.mp3", "13.000 x-tips.mp3",
                                      "25.000 audio-half-way.mp3", "57.000 audio-countdown.mp3"}))
        << "the countdown sound 7 s after resuming";
    EXPECT_EQ(player.trace.back(), "60 coming y 2/2") << "the advance 10 s after resuming";
    const auto tips = player.audio->calls;
    // The call times are in milliseconds: 30'000 is the moment of the pause, which must reach the
    // tips clip as well as the countdown.
    EXPECT_TRUE(std::ranges::any_of(tips, [](const auto& call) {
        return call.action == "pause" && call.source.ends_with("x-tips.mp3") && call.at == 30'000;
    }));
}

// Unlike pausePlayExercise(), playPauseTimer() holds the countdown without a call to the video. x
// has run 5 s when it is held at 15 s; its remaining 25 s start at 115 and end at 140.
TEST(WorkoutSessionPause, TheInstructionsHoldTheCountdownWhileTheVideoPlaysOn) {
    WorkoutPlayerHarness player(workoutOf({block("A", 1, {exercise("x", 30)})}));
    player.cacheVideo("https://media.test/x.mp4");
    player.open();
    player.loop.advance(10s);
    auto video = player.store.listen(videoPlayerNotifierProvider("https://media.test/x.mp4"),
                                     [](const auto*, const auto&) {});
    player.loop.advance(5s);
    player.videoCalls("https://media.test/x.mp4");
    player.session().playPauseTimer();
    player.loop.advance(100s);
    EXPECT_EQ(player.trace.back(), "10 exercise x A togo 0");
    EXPECT_EQ(player.videoCalls("https://media.test/x.mp4"), Strings{});
    player.session().playPauseTimer();
    player.loop.advance(25s);
    EXPECT_EQ(player.trace.back(), "140 complete 1");
}

// Next leaves the paused x at 20 s and starts y's preview in the same second. The pause must not
// carry over, or y could not start at 25 and finish at 55.
TEST(WorkoutSessionMoves, PauseThenNextRunsTheNextLeadInUnpaused) {
    WorkoutPlayerHarness player(workoutOf({block("A", 1, {exercise("x", 30), exercise("y", 30)})}));
    player.open();
    player.loop.advance(15s);
    player.session().pausePlayExercise();
    player.loop.advance(5s);
    player.session().setNextExercise();
    player.loop.advance(40s);
    EXPECT_EQ(player.trace, (Strings{"0 phase 1/1 A", "5 coming x 1/2", "10 exercise x A togo 1",
                                     "20 coming y 2/2", "25 exercise y A togo 0", "55 complete 2"}));
}

TEST(WorkoutSessionMoves, TheEndsOfTheSequenceOnlyStopTheSounds) {
    WorkoutPlayerHarness player(workoutOf({block("A", 1, {exercise("x", 30)})}));
    player.open();
    player.loop.advance(12s);
    const auto stopsBefore = std::ranges::count(player.audio->calls, std::string("stop"), &fakes::AudioCall::action);
    // x is the one slot, so neither move has a neighbour to go to: each sends a stop to the six
    // players and leaves the countdown to end at 40 s.
    player.session().setPreviousExercise();
    player.session().setNextExercise();
    EXPECT_EQ(std::ranges::count(player.audio->calls, std::string("stop"), &fakes::AudioCall::action),
              stopsBefore + 12)
        << "six players stopped, twice";
    player.loop.advance(40s);
    EXPECT_EQ(player.trace, (Strings{"0 phase 1/1 A", "5 coming x 1/1", "10 exercise x A togo 0", "40 complete 1"}))
        << "the countdown ran on";
}

TEST(WorkoutSessionMoves, CompletingOnTheLastSlotCountsOnce) {
    WorkoutPlayerHarness player(workoutOf({block("A", 1, {exercise("x", 30)})}));
    player.open();
    player.loop.advance(12s);
    player.session().showSuccess();
    // The second call meets a session that is already complete and must change nothing: neither
    // the count nor the completion sound may double.
    player.session().showSuccess();
    player.loop.advance(60s);
    EXPECT_EQ(player.trace.back(), "12 complete 1");
    EXPECT_EQ(player.store.read(usageDataManagerProvider).workoutsCompleted, 1);
    EXPECT_EQ(player.audio->plays("complete").size(), 1u);
}

TEST(WorkoutSessionMoves, PreviousPlaysTheSlotBeforeAtOnceAndRestartCountsAgain) {
    WorkoutPlayerHarness player(workoutOf({block("A", 1, {exercise("x", 20)}), block("B", 1, {exercise("y", 20)})}));
    player.open();
    player.loop.advance(45s);  // y plays since 40 s
    player.session().setPreviousExercise();
    player.loop.advance(5s);
    player.session().restartExercise();
    player.loop.advance(20s);
    EXPECT_EQ(player.trace, (Strings{"0 phase 1/2 A", "5 coming x 1/2", "10 exercise x A togo 1", "30 phase 2/2 B",
                                     "35 coming y 2/2", "40 exercise y B togo 0", "45 exercise x A togo 1",
                                     "70 phase 2/2 B"}))
        << "x again at once, in its own block; restarted at 50 s, it ends at 70 s";
    // The name is asked for on each start of x: at 10 s, after going back at 45 s and after the
    // restart at 50 s.
    EXPECT_EQ(player.audio->plays("x-name").size(), 3u);
}

// Slots of equal length share one shown countdown, as its provider is keyed by the length. y has
// brought it down to 12 when the session goes back, so it must be set to 20 anew, or x would start
// at 12.
TEST(WorkoutSessionMoves, PreviousShowsTheCountdownOfTheSlotItLeavesFromTheFullLengthAgain) {
    WorkoutPlayerHarness player(workoutOf({block("A", 1, {exercise("x", 20), exercise("y", 20)})}));
    player.open();
    player.loop.advance(35s);  // y plays since 35 s; x had the same length
    auto countdown = player.store.listen(timerControllerProvider(20), [](const auto*, const auto&) {});
    player.loop.advance(8s);
    ASSERT_EQ(player.store.read(timerControllerProvider(20)).timeLeft, "0:12");
    player.session().setPreviousExercise();
    EXPECT_EQ(player.trace.back(), "43 exercise x A togo 1");
    EXPECT_EQ(player.store.read(timerControllerProvider(20)).timeLeft, "0:20");
    player.loop.advance(5s);
    EXPECT_EQ(player.store.read(timerControllerProvider(20)).timeLeft, "0:15")
        << "the shown countdown counts x from its full length, in step with the player";
}

// At 8 s the preview has 2 s left. Showing the phase drops them: the phase runs to 13 and the
// preview then gets its full 5 s again, to 18.
TEST(WorkoutSessionMoves, BackOnTheFirstPreviewShowsThePhaseAgainForFiveSeconds) {
    WorkoutPlayerHarness player(workoutOf({block("A", 1, {exercise("x", 20)})}));
    player.open();
    player.loop.advance(8s);
    player.session().showPhase();
    player.loop.advance(15s);
    EXPECT_EQ(player.trace, (Strings{"0 phase 1/1 A", "5 coming x 1/1", "8 phase 1/1 A", "13 coming x 1/1",
                                     "18 exercise x A togo 0"}));
}

// One store serves all five visits, so what one visit left behind would show in the counts of the
// next. Each visit leaves from a paused exercise with its countdown and video in use.
TEST(WorkoutSessionLifetime, LeavingStopsEverythingAndLeavesNothingAlive) {
    WorkoutPlayerHarness player(workoutOf({block("A", 2, {exercise("x", 30), exercise("y", 30)})}));
    player.cacheVideo("https://media.test/x.mp4");
    const std::size_t before = player.store.holderCount(Lifetime::autoDispose);
    for (int visit = 0; visit < 5; ++visit) {
        player.open();
        player.loop.advance(12s);
        auto countdown = player.store.listen(timerControllerProvider(30), [](const auto*, const auto&) {});
        auto video = player.store.listen(videoPlayerNotifierProvider("https://media.test/x.mp4"),
                                         [](const auto*, const auto&) {});
        player.loop.advance(4s);
        player.session().pausePlayExercise();
        countdown.close();
        video.close();
        player.close();
        // The number is taken after closing, since closing may itself stop and release players. x
        // had 24 s left, so 120 s would bring out a cue that was still due.
        const auto calls = player.audio->calls.size();
        player.loop.advance(120s);
        EXPECT_EQ(player.audio->calls.size(), calls) << "no cue after leaving";
        EXPECT_EQ(player.audio->live(), 0);
        EXPECT_EQ(player.loop.pendingCount(), 0u) << "no tick, delay or load left";
        EXPECT_EQ(player.store.holderCount(Lifetime::autoDispose), before);
    }
    EXPECT_EQ(player.store.read(usageDataManagerProvider).workoutsCompleted, 0);
    EXPECT_EQ(player.videos->made.size(), 5u);
    for (const auto& video : player.videos->made) {
        EXPECT_EQ(video->calls.back(), "dispose");
    }
}

TEST(WorkoutSessionLong, EveryCueOfAFortyMinuteWorkoutFallsOnItsWholeSecond) {
    std::vector<WorkoutExercise> warmUp, main, coolDown;
    for (int i = 0; i < 6; ++i) {
        warmUp.push_back(exercise("w" + std::to_string(i), 45));
        main.push_back(exercise("m" + std::to_string(i), 60, 15));
        // Half of 37 s is 18.5 s, so this length checks that the half-way sound still falls on a
        // whole second.
        coolDown.push_back(exercise("c" + std::to_string(i), 37));
    }
    // Main runs four times, so 6 + 6 * 4 + 6 makes the 36 slots, and three different names make
    // three phases.
    WorkoutPlayerHarness player(workoutOf({block("Warm-up", 1, warmUp), block("Main", 4, main), block("Cool-down", 1, coolDown)}));
    player.open();
    player.loop.advance(3h);
    // 36 slots, each after a 5 s preview, and 3 phases of 5 s.
    const int expectedEnd = 3 * 5 + 36 * 5 + 6 * 45 + 24 * 60 + 6 * 37;
    // The sum is 15 + 180 + 270 + 1440 + 222 = 2127 s, or 35 min 27 s, well inside the 3 h
    // advanced.
    EXPECT_EQ(player.trace.back(), std::to_string(expectedEnd) + " complete 36");
    EXPECT_GT(expectedEnd, 35 * 60);
    for (const auto& call : player.audio->calls) {
        // Every cue request (a play of the module's sounds, the load of a clip, the stops before
        // them) falls on a whole second; a clip plays when its load completes, and the module's
        // sounds load one after the other at the start.
        const bool asset = call.source.starts_with("asset:");
        const bool cueRequest = (asset && call.action == "play") || (!asset && call.action == "load") ||
                                call.action == "stop";
        if (cueRequest && call.at % 1000 != 0) {
            ADD_FAILURE() << call.action << " " << call.source << " at " << call.at << " ms";
        }
    }
    // This makes 146. Lengths of 37, 45 and 60 s leave room for name, tips, half-way and
    // countdown, so no slot drops one as the 1 s exercise above does.
    EXPECT_EQ(player.cues().size(), 1 + 36 * 4 + 1u) << "welcome, four cues per slot, completion";
}

}  // namespace
}  // namespace kinora
