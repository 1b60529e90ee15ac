/*
 * Keeps a control's extra accessibility states and announces their changes. Each setter passes
 * update its field and a function that marks the affected state bits; update drops an unchanged
 * value, stores a new one, then notifies assistive technology, if active, before QML.
 */
#include "common/qt/reader_state.h"

#include <QAccessible>
#include <QtQml/qqml.h>

namespace kinora::qt {

// Passing false creates nothing, so an item without the attached state yields null.
const ReaderState* ReaderState::of(const QQuickItem& item) {
    return qobject_cast<const ReaderState*>(qmlAttachedPropertiesObject<ReaderState>(&item, false));
}

void ReaderState::setExpandable(bool expandable) {
    update(expandable_, expandable, [](QAccessible::State& s) { s.expandable = true; });
}

void ReaderState::setExpanded(bool expanded) {
    // Both bits are marked because the event lists which states changed, not their new values, and
    // a toggle flips both.
    update(expanded_, expanded, [](QAccessible::State& s) {
        s.expanded = true;
        s.collapsed = true;
    });
}

void ReaderState::setBusy(bool busy) {
    update(busy_, busy, [](QAccessible::State& s) { s.busy = true; });
}

void ReaderState::setDisabled(bool disabled) {
    update(disabled_, disabled, [](QAccessible::State& s) { s.disabled = true; });
}

void ReaderState::update(bool& field, bool value, void (*mark)(QAccessible::State&)) {
    if (field == value) {
        return;
    }
    field = value;
    if (QAccessible::isActive() && parent() != nullptr) {
        QAccessible::State changedStates;
        mark(changedStates);
        QAccessibleStateChangeEvent event(parent(), changedStates);
        QAccessible::updateAccessibility(&event);
    }
    emit changed();
}

}  // namespace kinora::qt
