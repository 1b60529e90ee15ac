// A user's walk through the workout screens in the demo host, against the sample backend: the
// host opens the module on the session builder, the user answers the four questions, watches the
// session being built, reads its overview and goes back out; the host opens the module again on
// the ready-made workouts, the user opens one from a category row and starts it. Each visit hands
// the counters back over the channel; only the start counts.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include "module/stdio_host.h"
#include "sample_backend_process.h"

namespace kinora {
namespace {

using testing::DemoHostOverStdio;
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
    "see:~Your Sessions,tap:~Close";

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

std::string counters(int workoutsStarted, int workoutsCompleted = 0) {
    return R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":)" +
           std::to_string(workoutsStarted) + R"(,"workoutsCompleted":)" + std::to_string(workoutsCompleted) + "}";
}

class WorkoutTour : public DemoHostOverStdio {
protected:
    void configure(const std::string& backendUrl, const std::string& startingPage) {
        const std::string configuration = R"({"apiKey":"tour-key","userId":"walker","startingPage":")" +
                                          startingPage + R"(","apiBaseUrl":")" + backendUrl +
                                          R"(","workout_categories":)" + kCategories + "}";
        const Frame accepted = call(1, "getResult", EncodableValue(configuration));
        ASSERT_TRUE(std::holds_alternative<MethodSuccess>(StandardMethodCodec::decodeEnvelope(accepted.message)));
    }
    /// Waits for the counters of a visit, answers the module's call and ends the relay.
    void expectCounters(const char* visit, int workoutsStarted, int workoutsCompleted = 0) {
        const auto sent = nextFrame(180'000);
        ASSERT_TRUE(sent.has_value()) << "the tour did not leave the " << visit;
        const MethodCall result = StandardMethodCodec::decodeMethodCall(sent->message);
        EXPECT_EQ(result.method, "receiveResult") << visit;
        EXPECT_EQ(result.arguments, EncodableValue(counters(workoutsStarted, workoutsCompleted))) << visit;
        send({3, sent->id, std::string(kHostChannelName), StandardMethodCodec::encodeSuccessEnvelope(EncodableValue{})});
        const auto closed = nextFrame(30'000);
        ASSERT_TRUE(closed.has_value()) << "no close request after the " << visit;
        EXPECT_EQ(closed->kind, 4) << visit;
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(30'000));
    }
};

TEST_F(WorkoutTour, BuildsASessionAndStartsAReadyMadeWorkout) {
#ifndef KINORA_BACKEND_EXE
    GTEST_SKIP() << "the sample backend is not built";
#else
    QTemporaryDir folder;
    testing::SampleBackendProcess backend(QStringLiteral(KINORA_BACKEND_EXE),
                                          folder.filePath(QStringLiteral("tour.db")),
                                          QStringLiteral("tour-key"));
    ASSERT_FALSE(backend.url().empty()) << "the sample backend did not start";
    launch({"--tour", kBuildASession});
    configure(backend.url(), "workout");
    expectCounters("session builder", 0);

    // The host opens the module again, this time on the ready-made workouts.
    launch({"--tour", kStartAReadyMadeWorkout});
    configure(backend.url(), "minis");
    expectCounters("ready-made workouts", 1);
#endif
}

TEST_F(WorkoutTour, PlaysAReadyMadeWorkoutToItsEndWithItsCuesInTheAudioLog) {
#ifndef KINORA_BACKEND_EXE
    GTEST_SKIP() << "the sample backend is not built";
#else
    QTemporaryDir folder;
    testing::SampleBackendProcess backend(QStringLiteral(KINORA_BACKEND_EXE),
                                          folder.filePath(QStringLiteral("tour.db")),
                                          QStringLiteral("tour-key"));
    ASSERT_FALSE(backend.url().empty()) << "the sample backend did not start";
    launch({"--log-audio", "--tour", QString::fromStdString(playAWorkoutToTheEnd())});
    configure(backend.url(), "minis");
    expectCounters("workout player", 1, 1);
#endif
}

}  // namespace
}  // namespace kinora
