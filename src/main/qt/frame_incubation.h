#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlIncubationController>

class QQuickItem;
class QQuickWindow;

namespace kinora::qt {

/// Lets the module's engine build, between frames, what its views ask for without needing it
/// in the frame being drawn, as a Qt Quick window does for the engine of its own QML: a list's
/// rows past its visible area, made ready for scrolling. Until the window that shows the module's
/// root item has drawn a frame nothing is built this way, so the first frame holds only what
/// it shows; after that the engine builds in slices of a few milliseconds while events and
/// frames go on in between. A hidden window builds nothing it would not draw.
class FrameIncubation final : public QObject, public QQmlIncubationController {
public:
    /// Follows the window of `root` (it may change, or come later).
    void follow(QQuickItem* root);

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    void followWindow(QQuickWindow* window);
    void frameDrawn();
    void scheduleSlice();
    void slice();

    QPointer<QQuickWindow> window_;
    QMetaObject::Connection windowChange_;
    QMetaObject::Connection frames_;
    QMetaObject::Connection visibility_;
    bool drawnSinceShown_ = false;
    bool slicePosted_ = false;
};

}  // namespace kinora::qt
