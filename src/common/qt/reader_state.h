#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace kinora::qt {

/// What a control or a view says to a screen reader beyond Qt Quick's `Accessible`: whether it
/// opens and closes (`expandable`, `expanded`), whether it is still loading (`busy`), and whether
/// it is drawn greyed while it still takes the press (`disabled`). Attached to an item that also
/// sets an `Accessible.role`:
///
///     ReaderState.expandable: true
///     ReaderState.expanded: root.isExpanded
///
/// A change is announced to assistive technology as a change of the item's states.
class ReaderState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ReaderState is attached to an item")
    QML_ATTACHED(kinora::qt::ReaderState)
    Q_PROPERTY(bool expandable READ expandable WRITE setExpandable NOTIFY changed)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY changed)
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY changed)
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY changed)

public:
    explicit ReaderState(QObject* item) : QObject(item) {}

    static ReaderState* qmlAttachedProperties(QObject* item) { return new ReaderState(item); }
    /// The item's attached state, when its view set one.
    static const ReaderState* of(const QQuickItem& item);

    bool expandable() const { return expandable_; }
    void setExpandable(bool expandable);
    bool expanded() const { return expanded_; }
    void setExpanded(bool expanded);
    bool busy() const { return busy_; }
    void setBusy(bool busy);
    bool disabled() const { return disabled_; }
    void setDisabled(bool disabled);

signals:
    void changed();

private:
    void update(bool& field, bool value, void (*mark)(QAccessible::State&));

    bool expandable_ = false;
    bool expanded_ = false;
    bool busy_ = false;
    bool disabled_ = false;
};

}  // namespace kinora::qt
