// The workout player's cues as the user's audio settings allow them.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "common/player/audio_settings.h"
#include "core/workout/workout_fixture.h"
#include "features/workout/presentation/session/controllers/audio_player_controller.h"
#include "features/workout/presentation/session/controllers/workout_audio_settings.h"

namespace kinora {
namespace {

using namespace std::chrono_literals;
using fakes::block;
using fakes::exercise;
using fakes::workoutOf;
using fakes::WorkoutPlayerHarness;
using Strings = std::vector<std::string>;

// The exercise starts at 10 s, after the welcome and the lead-in, so with the default 30 s it ends
// at 40 s.
Workout oneExercise(WorkoutExercise x = exercise("x", 30)) { return workoutOf({block("A", 1, {std::move(x)})}); }

/// The actions of the log at `ms`, as "<action> <file>".
Strings actionsAt(const fakes::FakeAudioPlayers& audio, long long ms) {
    Strings result;
    for (const auto& call : audio.calls) {
        if (call.at == ms) {
            // Keeps what follows the last slash. For a player without a file rfind finds nothing,
            // npos + 1 wraps to 0 and the whole empty source is taken, so the entry ends in a
            // blank, as in "stop ".
            result.push_back(call.action + " " + call.source.substr(call.source.rfind('/') + 1));
        }
    }
    return result;
}

TEST(WorkoutAudio, EachSettingSilencesItsOwnKindOfCue) {
    // With all settings on, the exercise from 10 to 40 s has its name at 10 s, tips at 13 s, half
    // way at 10 + 15 = 25 s, the countdown 3 s before the end at 37 s and completion at 40 s. Each
    // row lists what remains with one setting off; timing cues cover the welcome, half way,
    // countdown and completion together.
    const struct {
        const char* off;
        void (AudioSettingsController::*toggle)();
        Strings cues;
    } cases[] = {
        {"timing cues", &AudioSettingsController::setTimingCues, {"10.000 x-name.mp3", "13.000 x-tips.mp3"}},
        {"exercise name", &AudioSettingsController::setAudioName,
         {"0.000 audio-welcome.mp3", "13.000 x-tips.mp3", "25.000 audio-half-way.mp3", "37.000 audio-countdown.mp3",
          "40.000 audio-complete.mp3"}},
        {"form tips", &AudioSettingsController::setFormTips,
         {"0.000 audio-welcome.mp3", "10.000 x-name.mp3", "25.000 audio-half-way.mp3", "37.000 audio-countdown.mp3",
          "40.000 audio-complete.mp3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.off);
        // The setters flip a value, so each row needs its own store; a shared one would carry over
        // the switches of earlier rows. The flip comes before open so that it already holds for
        // the welcome at 0 s.
        WorkoutPlayerHarness player(oneExercise());
        (player.store.notifier(audioSettingsControllerProvider).*c.toggle)();
        player.open();
        player.loop.advance(60s);
        EXPECT_EQ(player.cues(), c.cues);
    }
}

TEST(WorkoutAudio, TogglingTwiceRestoresTheSetting) {
    WorkoutPlayerHarness player(oneExercise());
    auto& settings = player.store.notifier(audioSettingsControllerProvider);
    // Takes no value: each call turns the setting to its opposite. The second call must give back
    // the defaults, with all three on.
    settings.setTimingCues();
    EXPECT_EQ(player.store.read(audioSettingsControllerProvider),
              (AudioSettings{.audioName = true, .timingCues = false, .formTips = true}));
    settings.setTimingCues();
    EXPECT_EQ(player.store.read(audioSettingsControllerProvider), AudioSettings{});
}

TEST(WorkoutAudio, SetsUpSixPlayersAndLoadsTheModulesSoundsOneAfterTheOther) {
    WorkoutPlayerHarness player(oneExercise());
    // The delay makes the order visible: loads in sequence finish at 0.3, 0.6, 0.9 and 1.2 s,
    // while loads side by side would all finish at 0.3 s.
    player.audio->loadDelay = 300ms;
    player.open();
    player.loop.advance(2s);
    Strings setUp;
    for (const auto& call : player.audio->calls) {
        // "loaded" marks the end of a load, not the request. Players #2 and #3 do not appear with
        // it, because the exercise's own sounds are not loaded within these 2 s.
        if (call.action == "create" || call.action == "loaded") {
            setUp.push_back(fakes::FakeAudioPlayers::seconds(call.at) + " " + call.action + " #" +
                            std::to_string(call.player) + " " + call.source.substr(call.source.rfind('/') + 1));
        }
    }
    EXPECT_EQ(setUp, (Strings{"0.000 create #1 ", "0.000 create #2 ", "0.000 create #3 ", "0.000 create #4 ",
                              "0.000 create #5 ", "0.000 create #6 ", "0.300 loaded #1 audio-welcome.mp3",
                              "0.600 loaded #4 audio-half-way.mp3", "0.900 loaded #5 audio-countdown.mp3",
                              "1.200 loaded #6 audio-complete.mp3"}));
    EXPECT_EQ(player.audioSession->configurations, 1);
    // The welcome sound's play comes with stopping all six, in their order.
    EXPECT_EQ(actionsAt(*player.audio, 0).back(), "play audio-welcome.mp3");
}

TEST(WorkoutAudio, AnEmptyNameIsSkippedButTheOtherSoundsStopAllTheSame) {
    auto x = exercise("x", 30);
    x.exerciseData.exerciseAudioNameUrl = "";
    WorkoutPlayerHarness player(oneExercise(x));
    player.open();
    player.loop.advance(10s);
    // The first six entries stop all the players in order, two of them still without a file. The
    // last three replace the tips player. An empty name adds neither a load nor a play.
    EXPECT_EQ(actionsAt(*player.audio, 10'000),
              (Strings{"stop audio-welcome.mp3", "stop ", "stop ", "stop audio-half-way.mp3",
                       "stop audio-countdown.mp3", "stop audio-complete.mp3", "stop ", "release ", "create "}))
        << "an exercise begins: the tips player is replaced";
}

TEST(WorkoutAudio, PausedTipsResumeWhereTheyWereUnlessSwitchedOffMeanwhile) {
    for (const bool switchOff : {false, true}) {
        SCOPED_TRACE(switchOff);
        WorkoutPlayerHarness player(oneExercise(exercise("x", 60)));
        player.open();
        player.loop.advance(14s);  // the tips speak since 13.1 s
        player.session().pausePlayExercise();
        if (switchOff) {
            // The switch happens during the pause, so only the resume at 20 s can take notice of
            // it.
            player.store.notifier(audioSettingsControllerProvider).setFormTips();
        }
        player.loop.advance(6s);
        player.session().pausePlayExercise();
        EXPECT_EQ(actionsAt(*player.audio, 14'000), Strings{"pause x-tips.mp3"});
        EXPECT_EQ(actionsAt(*player.audio, 20'000), switchOff ? Strings{} : Strings{"play x-tips.mp3"});
        // Four sounds of the module plus the exercise's name and tips. Loading the tips again on
        // resume would make it seven.
        EXPECT_EQ(std::ranges::count(player.audio->calls, std::string("load"), &fakes::AudioCall::action), 4 + 2)
            << "resumed, not loaded again";
    }
}

TEST(WorkoutAudio, TipsThatHaveEndedStaySilentThroughPausesAndResumes) {
    const std::string tips = "https://media.test/x-tips.mp3";
    WorkoutPlayerHarness player(oneExercise(exercise("x", 60)));
    player.open();
    player.loop.advance(16s);  // the tips speak since 13.1 s
    player.audio->tellEnded(tips);
    // Two rounds, so that a resume which wrongly restarts the tips is caught even if it happens
    // only the second time. The test ends at 16 + 6 + 10 = 32 s, well inside the 60 s exercise.
    for (int round = 0; round < 2; ++round) {
        player.loop.advance(1s);
        player.session().pausePlayExercise();
        player.loop.advance(2s);
        player.session().pausePlayExercise();
    }
    player.loop.advance(10s);
    Strings asked;
    for (const auto& call : player.audio->calls) {
        // Only play and pause count here; other actions on the tips player, such as loading, are
        // left out.
        if (call.source == tips && (call.action == "play" || call.action == "pause")) {
            asked.push_back(fakes::FakeAudioPlayers::seconds(call.at) + " " + call.action);
        }
    }
    EXPECT_EQ(asked, Strings{"13.100 play"}) << "nothing is asked of the tips after their end";
}

TEST(WorkoutAudio, APauseBeforeAnExercisesTipsNeverPlaysTheTipsOfAnEarlierOne) {
    const std::string x = "https://media.test/x-tips.mp3";
    const std::string y = "https://media.test/y-tips.mp3";
    // Tips start 3.1 s into an exercise. For y, which plays from 25 s, that is 28.1 s, and the 1.3
    // s pause moves it to 29.4 s. In the last row y's tips have already played at 28.1 s; the
    // restart at 38 s would bring them back at 41.1 s, which the pause moves to 42.4 s.
    const struct {
        const char* where;
        bool restartAt38s;
        std::chrono::milliseconds pauseAt;  // paused for 1.3 s
        Strings tips;
    } cases[] = {
        {"in y's coming-up view", false, 22'000ms, {"13.100 " + x, "29.400 " + y}},
        {"1.5 s into y, before its tips", false, 26'500ms, {"13.100 " + x, "29.400 " + y}},
        {"2 s after restarting y, before its tips start again", true, 40'000ms,
         {"13.100 " + x, "28.100 " + y, "42.400 " + y}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // x plays 10–20 s with its tips from 13.1 s; y comes up at 20 s and plays from 25 s.
        WorkoutPlayerHarness player(workoutOf({block("A", 1, {exercise("x", 10), exercise("y", 30)})}));
        player.open();
        if (c.restartAt38s) {
            player.loop.advance(38s);
            player.session().restartExercise();
        }
        // pauseAt counts from the opening, so the 38 s already spent in the restart case are taken
        // off: 40 - 38 leaves 2 s.
        player.loop.advance(c.pauseAt - (c.restartAt38s ? 38s : 0s));
        player.session().pausePlayExercise();
        player.loop.advance(1300ms);
        player.session().pausePlayExercise();
        // Goes past the last expected cue in every row; the latest case ends at 40 + 1.3 + 10 =
        // 51.3 s, after 42.4 s.
        player.loop.advance(10s);
        EXPECT_EQ(player.audio->plays("-tips"), c.tips);
    }
}

TEST(WorkoutAudio, ASecondSessionStartsWithAFreshWelcomeAndTheFirstSessionsSettings) {
    WorkoutPlayerHarness player(oneExercise());
    player.open();
    // By 11 s the welcome and the name have played but not the tips, so the first session leaves
    // exactly two cues. The second session's cues are taken from the third entry on for that
    // reason.
    player.loop.advance(11s);
    player.store.notifier(audioSettingsControllerProvider).setAudioName();
    player.close();
    EXPECT_EQ(player.audio->live(), 0);

    // The log and the clock run on across both sessions. This size marks where the second one's
    // calls begin, and its times count from 11 s.
    const auto firstCalls = player.audio->calls.size();
    player.open();
    // Ends at 31 s, before the second session's half-way cue at 11 + 25 = 36 s, so only the
    // welcome and the tips at 11 + 13 = 24 s are due.
    player.loop.advance(20s);
    const auto firstNew = std::find_if(player.audio->calls.begin() + static_cast<long>(firstCalls),
                                       player.audio->calls.end(), [](const auto& call) { return call.action == "create"; });
    // The time is part of the condition because the start of the exercise at 21 s creates one more
    // player, for the tips.
    EXPECT_EQ(std::count_if(firstNew, player.audio->calls.end(),
                            [](const auto& call) { return call.action == "create" && call.at == 11'000; }),
              6)
        << "six new players";
    const Strings all = player.cues();
    const Strings second(all.begin() + 2, all.end());
    EXPECT_EQ(second, (Strings{"11.000 audio-welcome.mp3", "24.000 x-tips.mp3"})) << "no name in the second";
    const auto welcome = std::find_if(player.audio->calls.begin() + static_cast<long>(firstCalls),
                                      player.audio->calls.end(),
                                      [](const auto& call) { return call.action == "play"; });
    // The welcome player is the first one created in a session, so the first play has to carry
    // that new player's number.
    EXPECT_EQ(welcome->player, firstNew->player) << "the new welcome player, not rewound";
}

TEST(WorkoutAudio, FailuresStaySilentAndTheSessionGoesOn) {
    WorkoutPlayerHarness player(oneExercise());
    // Two separate failures: the file of the name, and below it the audio session, without which
    // the module's four sounds are not loaded. That leaves the tips as the only sound that loads
    // and plays.
    player.audio->failing = {"https://media.test/x-name.mp3"};
    player.audioSession->failing = true;
    player.open();
    player.loop.advance(60s);
    EXPECT_EQ(player.audio->plays("x-"), Strings{"13.100 https://media.test/x-tips.mp3"});
    EXPECT_EQ(std::ranges::count(player.audio->calls, std::string("loaded"), &fakes::AudioCall::action), 1)
        << "the module's sounds were never loaded";
    // The session still completes at 10 + 30 = 40 s, so its timing does not wait for the sounds.
    EXPECT_EQ(player.trace.back(), "40 complete 1");
}

}  // namespace
}  // namespace kinora
