/*
 * Swallows pointer events headed for the items inside: the constructor turns child filtering on
 * for good, and the filter claims events only while shielding.
 */
#include "common/qt/pointer_shield.h"

#include <QEvent>

namespace kinora::qt {

PointerShield::PointerShield(QQuickItem* parent) : QQuickItem(parent) { setFiltersChildMouseEvents(true); }

void PointerShield::setShielding(bool shielding) {
    if (shielding_ != shielding) {
        shielding_ = shielding;
        emit shieldingChanged();
    }
}

bool PointerShield::childMouseEventFilter(QQuickItem* /*item*/, QEvent* event) {
    return shielding_ && event->isPointerEvent();
}

}  // namespace kinora::qt
