#include <QGuiApplication>

#include <gtest/gtest.h>

#include "view_harness.h"

int main(int argc, char** argv) {
    // View tests need no display (test discovery runs this without the test environment).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The platform's frame timer never fires: frames come only from the harness's settle(), so a
    // test that passes only when a real-time frame happens to come fails on every machine, not
    // just on fast ones. (tools/view_tests_under_strain.sh also runs them with the timer on.)
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME")) {
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "100000000");
    }
    QGuiApplication app(argc, argv);
    kinora::testing::prepareViewProcess();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
