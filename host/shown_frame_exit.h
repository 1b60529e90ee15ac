#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class QQuickWindow;

namespace kinora::host {

/// Quits the application once a frame that shows `target` (see topmostShown) is on screen: the
/// end point of start-up timing. The item is looked for as each frame is synchronised (after its
/// polish, with the GUI thread held), and the application quits when the first frame that holds
/// it has been swapped. An empty target means the very first frame.
class ShownFrameExit : public QObject {
    Q_OBJECT

public:
    ShownFrameExit(QQuickWindow& window, QString target);

private:
    QQuickWindow& window_;
    QString target_;
    /// Set at the synchronisation of the first frame that shows the target; that frame ends the
    /// run when it has been swapped (render thread).
    std::atomic<bool> seen_{false};
    std::atomic<bool> swapped_{false};
};

}  // namespace kinora::host
