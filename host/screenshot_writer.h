#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>

class QQuickWindow;

namespace kinora::host {

/// What `window` shows, or a null image when it shows nothing: once closed (quitting closes the
/// windows), a window's render thread has given up its surface, and a grab would make it draw into
/// the released swap chain.
QImage grabShownWindow(QQuickWindow& window);

/// Saves what the window shows as numbered PNG files once the picture has settled after a change,
/// printing each file's path on standard error.
class ScreenshotWriter : public QObject {
    Q_OBJECT

public:
    ScreenshotWriter(QQuickWindow& window, QString directory);

    /// Saves the current picture now (if the window shows one and it differs from the last one
    /// saved). The settle timer can fall due in the same pass of the event loop as a quit, after
    /// the window has closed.
    void captureNow();

private:
    QQuickWindow& window_;
    QString directory_;
    QTimer settle_;
    QImage last_;
    int count_ = 0;
};

}  // namespace kinora::host
