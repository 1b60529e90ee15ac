#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace kinora::qt {

/// The rectangle the module's dialogs cover: the module's root item. Qt Quick puts every popup
/// in the window's overlay, and a modal one dims and blocks the whole window, a QML host's own
/// header too; the module's dialogs therefore lie over this item alone and draw and block their
/// backdrop themselves. Without one (a view shown alone) they cover the window.
class ModalLayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)

public:
    explicit ModalLayer(QObject* parent = nullptr) : QObject(parent) {}

    QQuickItem* item() const { return item_; }
    void setItem(QQuickItem* item) {
        if (item_ != item) {
            item_ = item;
            emit itemChanged();
        }
    }

signals:
    void itemChanged();

private:
    QPointer<QQuickItem> item_;
};

}  // namespace kinora::qt
