#include "common/qt/accessible_item.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

#include "common/qt/reader_state.h"

namespace kinora::qt {

namespace {

QPointer<QQuickItem>& lastActivated() {
    static QPointer<QQuickItem> item;
    return item;
}

bool readOnlyText(QAccessible::Role role) {
    return role == QAccessible::StaticText || role == QAccessible::Heading;
}

/// Qt Quick's reading of an item, with the states it cannot express from QML.
class AccessibleItem : public QAccessibleQuickItem {
public:
    explicit AccessibleItem(QQuickItem* item) : QAccessibleQuickItem(item) {
        // Qt Quick announces no change of an item's enabled flag.
        QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
            if (QAccessible::isActive()) {
                QAccessible::State changed;
                changed.disabled = true;
                QAccessibleStateChangeEvent event(item, changed);
                QAccessible::updateAccessibility(&event);
            }
        });
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        const ReaderState* reader = ReaderState::of(*item());
        if (!item()->isEnabled() || (reader != nullptr && reader->disabled())) {
            state.disabled = true;
        }
        if (readOnlyText(role())) {
            state.focusable = false;
        }
        if (reader != nullptr) {
            state.expandable = reader->expandable();
            state.expanded = reader->expandable() && reader->expanded();
            state.collapsed = reader->expandable() && !reader->expanded();
            state.busy = reader->busy();
        }
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleQuickItem::actionNames();
        if (readOnlyText(role())) {
            names.removeAll(QAccessibleActionInterface::setFocusAction());
        }
        return names;
    }

    void doAction(const QString& name) override {
        if (readOnlyText(role()) && name == QAccessibleActionInterface::setFocusAction()) {
            return;
        }
        if (name == QAccessibleActionInterface::pressAction() || name == QAccessibleActionInterface::toggleAction()) {
            lastActivated() = item();
        }
        QAccessibleQuickItem::doAction(name);
    }
};

// Asked with each class name of the object, the most derived first, so it answers before Qt
// Quick's own factory (which waits for "QQuickItem") whatever order the two were installed in.
QAccessibleInterface* itemFactory(const QString& /*className*/, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr || !QQuickItemPrivate::get(item)->isAccessible) {
        return nullptr;
    }
    return new AccessibleItem(item);
}

}  // namespace

void installAccessibleItems() {
    static const bool installed = [] {
        QAccessible::installFactory(&itemFactory);
        return true;
    }();
    (void)installed;
}

QQuickItem* lastItemActivatedByReader() { return lastActivated().data(); }

}  // namespace kinora::qt
