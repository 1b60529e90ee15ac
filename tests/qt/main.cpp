#include <QCoreApplication>

#include <gtest/gtest.h>

#include "platform/qt/media/qt_media_adapters.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The module's players, linked in rather than loaded as its plug-in.
    kinora::qt::useMediaAdapters(kinora::qt::linkedMediaAdapters());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
