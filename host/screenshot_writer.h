#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>

class QQuickWindow;

namespace kinora::host {

/// Saves what the window shows as numbered PNG files once the picture has settled after a change,
/// printing each file's path on standard error.
class ScreenshotWriter : public QObject {
    Q_OBJECT

public:
    ScreenshotWriter(QQuickWindow& window, QString directory);

    /// Saves the current picture now (if it differs from the last one saved).
    void captureNow();

private:
    QQuickWindow& window_;
    QString directory_;
    QTimer settle_;
    QImage last_;
    int count_ = 0;
};

}  // namespace kinora::host
