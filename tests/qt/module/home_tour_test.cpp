// A user's walk through the home screens in the demo host, against the sample backend: the host
// opens the module on the dashboard, the user checks the health score and its full list of flags
// and leaves; the host opens the module again on the directory, the user opens the assessments
// and leaves. Each visit hands the counters back over the channel.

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

class HomeTour : public DemoHostOverStdio {};

TEST_F(HomeTour, ChecksTheHealthScoreFromTheDashboardAndOpensTheAssessmentsFromTheDirectory) {
#ifndef KINORA_BACKEND_EXE
    GTEST_SKIP() << "the sample backend is not built";
#else
    TourBackend backend;
    ASSERT_FALSE(backend.url().empty()) << "the sample backend did not start";
    launch({"--tour", kDashboardTour});
    configure(1, tourConfiguration("flags-six", "movement-health-dashboard", backend.url()));
    expectCounters("dashboard", {});
    closeHost();

    // The host opens the module again, this time on the directory.
    launch({"--tour", kDirectoryTour});
    configure(1, tourConfiguration("flags-six", "directory", backend.url()));
    expectCounters("directory", {});
#endif
}

}  // namespace
}  // namespace kinora
