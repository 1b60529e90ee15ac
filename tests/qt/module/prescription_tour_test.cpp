// A user's walk through the prescriptions in the demo host, against the sample backend, with the
// module's audio requests logged: from the directory the user opens the prescriptions, taps a
// tile and hears its name, then its tips; moves on to the preview of the next exercise, starts
// it and leaves the player; taps another tile, leaves it, and leaves the module. Two tiles were
// viewed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "module/stdio_host.h"
#include "sample_backend_process.h"

namespace kinora {
namespace {

using testing::DemoHostOverStdio;
using testing::TourBackend;
using testing::tourConfiguration;
using testing::Frame;

// The sample backend's user "prescriptions-edge": Neck (with an empty label) has Neck Half
// Circles and Chin Tuck (without picture), Upper Back starts with Cat-Cow.
const char* const kPrescriptionTour =
    "tap:directory-prescriptions,"
    "tap:exercise-item-tile=Chin Tuck,see:info-exercise-name=Chin Tuck,wait:5000,"
    "tap:~Next,see:preview-next-prescription=NEXT PRESCRIPTION,see:preview-exercise-name=Cat-Cow,"
    "tap:~Next,see:info-exercise-name=Cat-Cow,"
    "tap:~Back,"
    "tap:exercise-item-tile=Neck Half Circles,see:info-exercise-name=Neck Half Circles,"
    "tap:~Back,"
    "tap:custom-back-button,"
    "tap:close-sdk-button";

/// The audio requests of the log that load or play a clip of the network, without their times:
/// "load …/names/chin-tuck.mp3".
std::vector<std::string> clipRequests(const QByteArray& log) {
    std::vector<std::string> requests;
    for (const QByteArray& line : log.split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() == 5 && words[0] == "audio" && (words[3] == "load" || words[3] == "play") &&
            words[4].startsWith("http")) {
            const QByteArray url = words[4];
            requests.push_back(words[3].toStdString() + " " + url.mid(url.indexOf("/audio/") + 7).toStdString());
        }
    }
    return requests;
}

class PrescriptionTour : public DemoHostOverStdio {};

TEST_F(PrescriptionTour, PlaysTwoTappedExercisesWithTheirNameThenTheirTipsAndCountsBoth) {
#ifndef KINORA_BACKEND_EXE
    GTEST_SKIP() << "the sample backend is not built";
#else
    TourBackend backend;
    ASSERT_FALSE(backend.url().empty()) << "the sample backend did not start";
    captureErrors = true;
    launch({"--log-audio", "--tour", kPrescriptionTour});
    configure(1, tourConfiguration("prescriptions-edge", "directory", backend.url()));
    expectCounters("prescriptions", {.exercisesViewed = 2});

    const std::vector<std::string> requests = clipRequests(errors);
    const std::vector<std::string> firstExercise(requests.begin(), requests.begin() + std::min<std::size_t>(4, requests.size()));
    EXPECT_EQ(firstExercise, (std::vector<std::string>{"load names/chin-tuck.mp3", "play names/chin-tuck.mp3",
                                                      "load tips/chin-tuck.mp3", "play tips/chin-tuck.mp3"}))
        << errors.toStdString();
    EXPECT_NE(std::find(requests.begin(), requests.end(), "load names/cat-cow.mp3"), requests.end())
        << "the exercise after the preview speaks its name";
#endif
}

}  // namespace
}  // namespace kinora
