#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class QQuickWindow;

namespace kinora::host {

/// Quits the application once a frame that shows `target` (see topmostShown) is on screen: the
/// end point of start-up timing. The item is looked for on the GUI thread after each animation
/// step; the frame synchronised after that look is the first that holds it, and the application
/// quits when that frame has been swapped. An empty target means the very first frame.
class ShownFrameExit : public QObject {
    Q_OBJECT

public:
    ShownFrameExit(QQuickWindow& window, QString target);

private:
    void look();

    QQuickWindow& window_;
    QString target_;
    /// Set on the GUI thread once the target shows; taken over by the next synchronisation,
    /// whose frame then ends the run when swapped (render thread).
    std::atomic<bool> seen_{false};
    std::atomic<bool> inFrame_{false};
};

}  // namespace kinora::host
