// The demo host's screenshots around the window's end: quitting closes the window, and a capture
// that falls due in the same pass of the event loop must leave it alone (under a threaded render
// loop, drawing a closed window crashes its render thread).
#include "host/screenshot_writer.h"

#include <QDir>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kinora::host {
namespace {

qsizetype screenshotsIn(const QTemporaryDir& folder) {
    return QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files).size();
}

TEST(ScreenshotWriter, LeavesAClosedWindowAlone) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QQuickWindow window;
    window.resize(60, 40);
    window.setColor(Qt::white);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ScreenshotWriter writer(window, folder.path());
    writer.captureNow();
    ASSERT_EQ(screenshotsIn(folder), 1);

    // A changed picture would be saved, but the window is gone by then.
    window.setColor(Qt::black);
    window.close();
    writer.captureNow();
    EXPECT_EQ(screenshotsIn(folder), 1);
    EXPECT_TRUE(grabShownWindow(window).isNull());
}

}  // namespace
}  // namespace kinora::host
