/*
 * Saves a numbered PNG after the picture settles: each frame swap restarts a 700 ms single-shot
 * timer, and when it runs out captureNow grabs the window and skips a null or unchanged image.
 */
#include "host/screenshot_writer.h"

#include <QDir>
#include <QQuickWindow>

#include <cstdio>

namespace kinora::host {

QImage grabShownWindow(QQuickWindow& window) {
    if (!window.isExposed()) {
        return {};
    }
    return window.grabWindow();
}

ScreenshotWriter::ScreenshotWriter(QQuickWindow& window, QString directory)
    : window_(window), directory_(std::move(directory)) {
    QDir().mkpath(directory_);
    settle_.setSingleShot(true);
    settle_.setInterval(700);
    connect(&settle_, &QTimer::timeout, this, &ScreenshotWriter::captureNow);
    // The timer is also the context object, so a swap signalled from a render thread is queued to
    // the timer's own thread, the only one that may start it.
    connect(&window_, &QQuickWindow::frameSwapped, &settle_, [this] { settle_.start(); });
}

void ScreenshotWriter::captureNow() {
    const QImage image = grabShownWindow(window_);
    if (image.isNull() || image == last_) {
        return;
    }
    last_ = image;
    // The count rises before it is formatted, so the first file is screen-001.png, and a failed
    // save still uses up its number.
    const QString path = QDir(directory_).filePath(QStringLiteral("screen-%1.png").arg(++count_, 3, 10, QLatin1Char('0')));
    if (image.save(path)) {
        std::fprintf(stderr, "screenshot: %s\n", qPrintable(QDir().absoluteFilePath(path)));
    }
}

}  // namespace kinora::host
