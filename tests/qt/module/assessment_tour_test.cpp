// A user's walk through two assessments in the demo host, against the sample backend: the host
// configures the module over the stdio relay, the tour taps through the screens, and leaving the
// module hands the counters back over the channel.

#include <gtest/gtest.h>

#include <string>

#include "module/stdio_host.h"
#include "sample_backend_process.h"

namespace kinora {
namespace {

using testing::DemoHostOverStdio;
using testing::Frame;
using testing::TourBackend;
using testing::tourConfiguration;

// One-sided "Drop-down" first, then the bilateral "Multiple Choice" with its switch of sides; each
// "see" step fails the tour (and so the test) when the screen does not show what it should.
const char* const kTwoAssessments =
    "see:assessments-list-progress=0/10 complete,"
    "tap:assessment-item-label=Toe Touch,tap:input-score-button,tap:drop-down-header,"
    "tap:confirm-button,see:assessment-complete-dialog-heading=Complete,"
    "tap:assessment-complete-dialog-secondary,"
    "see:assessments-list-progress=1/10 complete,"
    "tap:assessment-item-label=Single-Leg Balance,tap:input-score-button,tap:multiple-choice-button,"
    "tap:confirm-button,see:assessment-complete-dialog-heading=Switch sides,"
    "tap:assessment-complete-dialog-primary,see:assessment-question,"
    "tap:multiple-choice-button,tap:confirm-button,see:assessment-complete-dialog-heading=Complete,"
    "tap:assessment-complete-dialog-secondary,"
    "see:assessments-list-progress=2/10 complete,"
    "tap:custom-back-button";

// The same kind of walk by what a person sees and reads only: every step names a text on screen
// or a control's accessible name, never an object name.
const char* const kOneAssessmentByLabel =
    "see:~0/10 complete,tap:~Toe Touch,see:~Assessment,tap:~Input score,"
    "see:~Open the answer that matches your reach to compare it with the picture.,"
    "tap:~Mid-shin,tap:~Confirm,see:~Complete,tap:~See all,"
    "see:~1/10 complete,tap:~Back";

class AssessmentTour : public DemoHostOverStdio {
#ifdef KINORA_BACKEND_EXE
protected:
    /// Runs `tour` in the demo host against a fresh sample backend and answers the usage counters
    /// that leaving the module sends.
    std::string walk(const char* tour) {
        TourBackend backend;
        EXPECT_FALSE(backend.url().empty()) << "the sample backend did not start";
        launch({"--tour", tour});
        configure(1, tourConfiguration("walker", "assessments", backend.url()));
        const auto sent = nextFrame(120'000);
        if (!sent) {
            ADD_FAILURE() << "the tour did not reach the end";
            return {};
        }
        const MethodCall result = StandardMethodCodec::decodeMethodCall(sent->message);
        EXPECT_EQ(result.method, "receiveResult");
        send({3, sent->id, std::string(kHostChannelName), StandardMethodCodec::encodeSuccessEnvelope(EncodableValue{})});
        const auto* counters = result.arguments.getIf<std::string>();
        return counters != nullptr ? *counters : std::string();
    }
#endif
};

TEST_F(AssessmentTour, SubmitsAOneSidedAndABilateralAssessmentAndHandsBackTheCounters) {
#ifndef KINORA_BACKEND_EXE
    GTEST_SKIP() << "the sample backend is not built";
#else
    EXPECT_EQ(walk(kTwoAssessments), R"({"assessmentsStarted":0,"assessmentsSubmitted":2,"exercisesViewed":0,)"
                                     R"("workoutsStarted":0,"workoutsCompleted":0})");
#endif
}

TEST_F(AssessmentTour, WalksOneAssessmentByWhatAPersonSeesAlone) {
#ifndef KINORA_BACKEND_EXE
    GTEST_SKIP() << "the sample backend is not built";
#else
    EXPECT_EQ(walk(kOneAssessmentByLabel), R"({"assessmentsStarted":0,"assessmentsSubmitted":1,"exercisesViewed":0,)"
                                           R"("workoutsStarted":0,"workoutsCompleted":0})");
#endif
}

}  // namespace
}  // namespace kinora
