#include "main/qt/frame_incubation.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <utility>

namespace kinora::qt {

namespace {
// A third of a 60 Hz frame, so that a slice leaves the rest of the frame to input and drawing.
constexpr int kSliceMs = 5;
}  // namespace

void FrameIncubation::follow(QQuickItem* root) {
    disconnect(windowChange_);
    followWindow(root != nullptr ? root->window() : nullptr);
    if (root != nullptr) {
        windowChange_ = connect(root, &QQuickItem::windowChanged, this, &FrameIncubation::followWindow);
    }
}

void FrameIncubation::followWindow(QQuickWindow* window) {
    if (window == window_) {
        return;
    }
    disconnect(frames_);
    disconnect(visibility_);
    window_ = window;
    drawnSinceShown_ = false;
    if (window == nullptr) {
        return;
    }
    // Swapped on the render thread with a threaded render loop: the slices run on the engine's.
    frames_ = connect(window, &QQuickWindow::frameSwapped, this, &FrameIncubation::frameDrawn, Qt::QueuedConnection);
    visibility_ = connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible) {
            drawnSinceShown_ = false;
        }
    });
}

void FrameIncubation::incubatingObjectCountChanged(int count) {
    if (count > 0 && drawnSinceShown_) {
        scheduleSlice();
    }
}

void FrameIncubation::frameDrawn() {
    if (window_ == nullptr || !window_->isVisible()) {
        return;
    }
    drawnSinceShown_ = true;
    if (incubatingObjectCount() > 0) {
        scheduleSlice();
    }
}

void FrameIncubation::scheduleSlice() {
    if (std::exchange(slicePosted_, true)) {
        return;
    }
    QTimer::singleShot(0, this, &FrameIncubation::slice);
}

void FrameIncubation::slice() {
    slicePosted_ = false;
    if (!drawnSinceShown_) {
        return;
    }
    incubateFor(kSliceMs);
    if (incubatingObjectCount() > 0) {
        scheduleSlice();
    }
}

}  // namespace kinora::qt
