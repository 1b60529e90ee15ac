#include "host/shown_frame_exit.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include "host/item_search.h"

namespace kinora::host {

ShownFrameExit::ShownFrameExit(QQuickWindow& window, QString target)
    : window_(window), target_(std::move(target)) {
    seen_ = target_.isEmpty();
    connect(&window_, &QQuickWindow::afterAnimating, this, &ShownFrameExit::look);
    // Both run with the GUI thread held or on the render thread, hence direct connections.
    connect(&window_, &QQuickWindow::beforeSynchronizing, this, [this] { inFrame_ = seen_.load(); },
            Qt::DirectConnection);
    connect(&window_, &QQuickWindow::frameSwapped, this, [this] {
        if (inFrame_) {
            QMetaObject::invokeMethod(qApp, &QGuiApplication::quit, Qt::QueuedConnection);
        }
    }, Qt::DirectConnection);
}

void ShownFrameExit::look() {
    if (!seen_ && topmostShown(window_, target_) != nullptr) {
        seen_ = true;
        // Nothing else may be animating: make sure a frame with the item follows.
        window_.update();
    }
}

}  // namespace kinora::host
