#include "common/qt/accessible_item.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>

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

/// A list's rows, header and footer as they lie, top to bottom and then left to right: a list
/// makes them in no such order (its footer before its rows, a row scrolled back to last).
QList<QQuickItem*> laidOut(QList<QQuickItem*> items) {
    std::stable_sort(items.begin(), items.end(), [](const QQuickItem* a, const QQuickItem* b) {
        const QPointF at = a->mapToScene(QPointF(0, 0));
        const QPointF bt = b->mapToScene(QPointF(0, 0));
        return at.y() != bt.y() ? at.y() < bt.y() : at.x() < bt.x();
    });
    return items;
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

    QAccessibleInterface* child(int index) const override {
        if (role() != QAccessible::List) {
            return QAccessibleQuickItem::child(index);
        }
        const QList<QQuickItem*> children = laidOut(childItems());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (role() != QAccessible::List) {
            return QAccessibleQuickItem::indexOfChild(child);
        }
        auto* item = child != nullptr ? qobject_cast<QQuickItem*>(child->object()) : nullptr;
        return item != nullptr ? static_cast<int>(laidOut(childItems()).indexOf(item)) : -1;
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
