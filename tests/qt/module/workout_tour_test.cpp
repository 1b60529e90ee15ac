// A user's walk through the workout screens in the demo host, against the sample backend: the
// host opens the module on the session builder, the user answers the four questions, watches the
// session being built, reads its overview and goes back out; the host opens the module again on
// the ready-made workouts, the user opens one from a category row and starts it. Each visit hands
// the counters back over the channel; only the start counts.

#include <gtest/gtest.h>

#include <string>

#include "module/stdio_host.h"
#include "sample_backend_process.h"

namespace kinora {
namespace {

using testing::DemoHostOverStdio;
using testing::TourBackend;
using testing::tourConfiguration;
using testing::Frame;

// Every step names what a person sees or a control's accessible name. The sample backend builds
// a session of 1194 s for these answers, shown in whole minutes ("19 minutes"), with nine
// exercise entries.
const char* const kBuildASession =
    "see:~Session Builder,"
    "tap:~Time,tap:~20 min,"
    "tap:~Equipment,tap:~Dumbbells,tap:~Yoga Mat,"
    "tap:~Body Area,tap:~Full Body,"
    "tap:~Focus,tap:~Strength,"
    "tap:~BUILD SESSION,see:~building your session,"
    "see:~FULL BODY,see:~Full Body Strength,see:~19 minutes,see:~9 exercises,"
    "tap:~Back,"
    "see:~Session Builder,tap:~Close";

// "Lower Body Strength" is only in the strength category's row ("recommended" does not list it).
const char* const kStartAReadyMadeWorkout =
    "see:~Your Sessions,see:~recommended for you,see:~Strength,"
    "tap:~Lower Body Strength,see:~building your session,"
    "see:~GET STARTED,tap:~GET STARTED,"
    "see:~Starting in,tap:~Back,"
    "see:~GET STARTED,tap:~Back,"
    "see:~Your Sessions,tap:~Back";

// The sample backend builds "Lower Body Strength" as 21 exercises in three phases: Warm-up (3),
// Strength Circuit (4 exercises, 4 rounds) and Cool-down (2); the first, "Ankle Rock", lasts 30 s.
// After the first exercise has played to its half-way sound and been paused and resumed, "Next"
// moves on: twice per following exercise (exercise, then its preview), once more at each of the
// two phase changes, and once on the last exercise, which completes the session.
std::string playAWorkoutToTheEnd() {
    std::string steps =
        "see:~Your Sessions,tap:~Lower Body Strength,"
        "see:~GET STARTED,tap:~GET STARTED,"
        "see:~Starting in,see:~Phase 1 / 3,see:~Warm-up,"
        "see:~Get ready,see:~Next exercise,see:~Ankle Rock,"
        "see:~Move 1 of 21,hear:audio-half-way,"
        "tap:~Pause,see:~Play,tap:~Play,see:~Pause,";
    for (int tap = 0; tap < 20 * 2 + 2 + 1; ++tap) {
        steps += "tap:~Next,";
    }
    return steps + "see:~Complete,see:~LOWER BODY STRENGTH,see:~19 min,see:~21,tap:~Close";
}

const char* const kCategories = R"([{"name":"Strength","tags":["strength"]},{"name":"Mobility","tags":["mobility"]}])";

class WorkoutTour : public DemoHostOverStdio {
protected:
    void configure(const std::string& backendUrl, const std::string& startingPage) {
        DemoHostOverStdio::configure(
            1, tourConfiguration("walker", startingPage, backendUrl, std::string(R"(,"workout_categories":)") + kCategories));
    }
    /// Waits for the counters of a visit, answers the module's call and ends the relay.
    void expectWorkouts(const char* visit, int workoutsStarted, int workoutsCompleted = 0) {
        expectCounters(visit, {.workoutsStarted = workoutsStarted, .workoutsCompleted = workoutsCompleted}, 180'000);
        closeHost();
    }
};

TEST_F(WorkoutTour, BuildsASessionAndStartsAReadyMadeWorkout) {
#ifndef KINORA_BACKEND_EXE
    GTEST_SKIP() << "the sample backend is not built";
#else
    TourBackend backend;
    ASSERT_FALSE(backend.url().empty()) << "the sample backend did not start";
    launch({"--tour", kBuildASession});
    configure(backend.url(), "workout");
    expectWorkouts("session builder", 0);

    // The host opens the module again, this time on the ready-made workouts.
    launch({"--tour", kStartAReadyMadeWorkout});
    configure(backend.url(), "minis");
    expectWorkouts("ready-made workouts", 1);
#endif
}

TEST_F(WorkoutTour, PlaysAReadyMadeWorkoutToItsEndWithItsCuesInTheAudioLog) {
#ifndef KINORA_BACKEND_EXE
    GTEST_SKIP() << "the sample backend is not built";
#else
    TourBackend backend;
    ASSERT_FALSE(backend.url().empty()) << "the sample backend did not start";
    launch({"--log-audio", "--tour", QString::fromStdString(playAWorkoutToTheEnd())});
    configure(backend.url(), "minis");
    expectWorkouts("workout player", 1, 1);
#endif
}

}  // namespace
}  // namespace kinora
