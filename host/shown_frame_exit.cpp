#include "host/shown_frame_exit.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include "host/frame_report.h"
#include "host/item_search.h"

namespace kinora::host {

ShownFrameExit::ShownFrameExit(QQuickWindow& window, QString target)
    : window_(window), target_(std::move(target)) {
    seen_ = target_.isEmpty();
    // Both run with the GUI thread held or on the render thread, hence direct connections.
    connect(&window_, &QQuickWindow::beforeSynchronizing, this, [this] {
        // The frame's polish is done and the GUI thread waits: what shows now is in this frame.
        if (!seen_ && topmostShown(window_, target_) != nullptr) {
            seen_ = true;
        }
    }, Qt::DirectConnection);
    connect(&window_, &QQuickWindow::frameSwapped, this, [this] {
        if (seen_ && !swapped_.exchange(true)) {
            reportFrameShownNow();
            QMetaObject::invokeMethod(qApp, &QGuiApplication::quit, Qt::QueuedConnection);
        }
    }, Qt::DirectConnection);
}

}  // namespace kinora::host
