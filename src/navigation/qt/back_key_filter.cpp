/*
 * Filters the key events of the window that holds the parent item, ahead of the window's own
 * handling. componentComplete() attaches to the current window, and watch() moves the filter
 * whenever the item changes windows.
 */
#include "navigation/qt/back_key_filter.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace kinora::qt {

bool BackKeyFilter::isBackKey(int key, Qt::KeyboardModifiers modifiers) {
    // Some platforms flag keys with the keypad modifier, which must not count as a held key;
    // Shift+Escape is still refused.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    return held == Qt::NoModifier && (key == Qt::Key_Back || key == Qt::Key_Escape);
}

void BackKeyFilter::componentComplete() {
    auto* item = qobject_cast<QQuickItem*>(parent());
    if (item == nullptr) {
        return;
    }
    watch(item->window());
    connect(item, &QQuickItem::windowChanged, this, &BackKeyFilter::watch);
}

void BackKeyFilter::watch(QQuickWindow* window) {
    if (window_) {
        window_->removeEventFilter(this);
    }
    window_ = window;
    if (window_) {
        window_->installEventFilter(this);
    }
}

bool BackKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isBackKey(key->key(), key->modifiers())) {
        return false;
    }
    // Repeats and releases are swallowed too, but only the first press emits.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
        emit triggered();
    }
    return true;
}

}  // namespace kinora::qt
