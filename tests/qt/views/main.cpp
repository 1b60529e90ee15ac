#include <QGuiApplication>

#include <gtest/gtest.h>

#include "view_harness.h"

int main(int argc, char** argv) {
    // View tests need no display (test discovery runs this without the test environment).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    kinora::testing::prepareViewProcess();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
