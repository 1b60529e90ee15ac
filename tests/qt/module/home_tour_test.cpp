// A user's walk through the home screens in the demo host, against the sample backend: the host
// opens the module on the dashboard, the user checks the health score and its full list of flags
// and leaves; the host opens the module again on the directory, the user opens the assessments
// and leaves. Each visit hands the counters back over the channel.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include "module/stdio_host.h"
#include "sample_backend_process.h"

namespace kinora {
namespace {

using testing::DemoHostOverStdio;
using testing::Frame;

// The sample backend's user "flags-six" has six flags, so the list starts short and expands.
const char* const kDashboardTour =
    "tap:dashboard-tile-title=kinora Health Score,"
    "see:body-flag-label=Upper Back,see:see-all-label=SEE ALL,"
    "tap:see-all-button,see:body-flag-label=Hips,see:see-all-label=SEE LESS,"
    "tap:custom-back-button,"
    "tap:custom-close-button";
const char* const kDirectoryTour =
    "tap:directory-assessments,see:assessments-list-progress,"
    "tap:custom-back-button,"
    "tap:close-sdk-button";

const char* const kNoCounts =
    R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})";

class HomeTour : public DemoHostOverStdio {
protected:
    void configure(std::uint32_t id, const std::string& backendUrl, const std::string& startingPage) {
        const std::string configuration = R"({"apiKey":"tour-key","userId":"flags-six","startingPage":")" +
                                          startingPage + R"(","apiBaseUrl":")" + backendUrl + R"("})";
        const Frame accepted = call(id, "getResult", EncodableValue(configuration));
        ASSERT_TRUE(std::holds_alternative<MethodSuccess>(StandardMethodCodec::decodeEnvelope(accepted.message)));
    }
    /// Waits for the counters of a visit and answers the module's call.
    void expectCounters(const char* visit) {
        const auto sent = nextFrame(120'000);
        ASSERT_TRUE(sent.has_value()) << "the tour did not leave the " << visit;
        const MethodCall result = StandardMethodCodec::decodeMethodCall(sent->message);
        EXPECT_EQ(result.method, "receiveResult") << visit;
        EXPECT_EQ(result.arguments, EncodableValue(std::string(kNoCounts))) << visit;
        send({3, sent->id, std::string(kHostChannelName), StandardMethodCodec::encodeSuccessEnvelope(EncodableValue{})});
        const auto closed = nextFrame(30'000);
        ASSERT_TRUE(closed.has_value()) << "no close request after the " << visit;
        EXPECT_EQ(closed->kind, 4) << visit;
    }
    /// Ends the relay, as a host does once it has closed the module's view.
    void closeHost() {
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(30'000));
    }
};

TEST_F(HomeTour, ChecksTheHealthScoreFromTheDashboardAndOpensTheAssessmentsFromTheDirectory) {
#ifndef KINORA_BACKEND_EXE
    GTEST_SKIP() << "the sample backend is not built";
#else
    QTemporaryDir folder;
    testing::SampleBackendProcess backend(QStringLiteral(KINORA_BACKEND_EXE),
                                          folder.filePath(QStringLiteral("tour.db")),
                                          QStringLiteral("tour-key"));
    ASSERT_FALSE(backend.url().empty()) << "the sample backend did not start";
    launch({"--tour", kDashboardTour});
    configure(1, backend.url(), "movement-health-dashboard");
    expectCounters("dashboard");
    closeHost();

    // The host opens the module again, this time on the directory.
    launch({"--tour", kDirectoryTour});
    configure(1, backend.url(), "directory");
    expectCounters("directory");
#endif
}

}  // namespace
}  // namespace kinora
