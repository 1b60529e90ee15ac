/*
 * Turns key presses on a target item into activation or focus moves, and scrolls the target into
 * view when it gains focus. An event filter and a focus connection, both installed by setTarget,
 * feed the rest. An arrow key gives the focus to the next or previous item in the chain; if that
 * item has a KeyboardAccess of its own, its focus signal then does the scrolling. Scrolling works
 * outward, from the nearest flickable to the outermost.
 */
#include "common/qt/keyboard_access.h"

#include <QKeyEvent>

#include <algorithm>

namespace kinora::qt {

namespace {

// Room left between a scrolled-in control and the edge of its list, so that its focus ring and
// a glimpse of what follows show too.
constexpr qreal kScrollMargin = 16;

bool isFlickable(const QQuickItem* item) { return item->inherits("QQuickFlickable"); }

QQuickItem* enclosingFlickable(QQuickItem* item) {
    // Starts at the parent, so passing a flickable finds the next one outside it.
    for (QQuickItem* around = item->parentItem(); around != nullptr; around = around->parentItem()) {
        if (isFlickable(around)) {
            return around;
        }
    }
    return nullptr;
}

double number(const QQuickItem* item, const char* name) { return item->property(name).toDouble(); }

// The content position along one axis that shows [start, end) of the content, as near to
// `position` as it can, within the flickable's range.
qreal positionShowing(qreal position, qreal viewSize, qreal start, qreal end, qreal first, qreal last) {
    qreal wanted = position;
    // An item too long for the view with its margins is aligned at its start. Otherwise the edge
    // that is cut off decides: with position 0, a view of 400 and an item from 390 to 450, the end
    // needs 450 + 16 - 400 = 66.
    if (end - start + 2 * kScrollMargin > viewSize || start - kScrollMargin < position) {
        wanted = start - kScrollMargin;
    } else if (end + kScrollMargin > position + viewSize) {
        wanted = end + kScrollMargin - viewSize;
    }
    // std::clamp needs a low bound no higher than the high one, hence the max.
    return std::clamp(wanted, first, std::max(first, last));
}

void showIn(QQuickItem* flickable, QQuickItem* item) {
    auto* content = flickable->property("contentItem").value<QQuickItem*>();
    if (content == nullptr) {
        return;
    }
    // Mapped into the content item, whose coordinates the content position also uses.
    const QRectF shown = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
    const qreal originX = number(flickable, "originX");
    const qreal originY = number(flickable, "originY");
    if (number(flickable, "contentHeight") > flickable->height()) {
        const qreal y = positionShowing(number(flickable, "contentY"), flickable->height(), shown.top(),
                                        shown.bottom(), originY - number(flickable, "topMargin"),
                                        originY + number(flickable, "contentHeight") + number(flickable, "bottomMargin") -
                                            flickable->height());
        flickable->setProperty("contentY", y);
    }
    if (number(flickable, "contentWidth") > flickable->width()) {
        const qreal x = positionShowing(number(flickable, "contentX"), flickable->width(), shown.left(), shown.right(),
                                        originX - number(flickable, "leftMargin"),
                                        originX + number(flickable, "contentWidth") + number(flickable, "rightMargin") -
                                            flickable->width());
        flickable->setProperty("contentX", x);
    }
}

}  // namespace

KeyboardAccess::~KeyboardAccess() { setTarget(nullptr); }

void KeyboardAccess::setTarget(QQuickItem* target) {
    if (target == target_) {
        return;
    }
    // A target already destroyed reads as null here, and its filter and connection went with it.
    if (target_) {
        target_->removeEventFilter(this);
        disconnect(focus_);
    }
    target_ = target;
    if (target_) {
        target_->setActiveFocusOnTab(focusable_);
        target_->installEventFilter(this);
        focus_ = connect(target_, &QQuickItem::activeFocusChanged, this, &KeyboardAccess::focusChanged);
    }
    emit targetChanged();
}

void KeyboardAccess::setHandlesKeys(bool handles) {
    if (handles == handlesKeys_) {
        return;
    }
    handlesKeys_ = handles;
    emit handlesKeysChanged();
}

void KeyboardAccess::setFocusable(bool focusable) {
    if (focusable == focusable_) {
        return;
    }
    focusable_ = focusable;
    if (target_) {
        target_->setActiveFocusOnTab(focusable_);
    }
    emit focusableChanged();
}

void KeyboardAccess::scrollIntoView(QQuickItem* item) {
    for (QQuickItem* flickable = enclosingFlickable(item); flickable != nullptr;
         flickable = enclosingFlickable(flickable)) {
        // The item is mapped afresh for each flickable, so an outer one sees where the inner
        // scroll has put it.
        showIn(flickable, item);
    }
}

void KeyboardAccess::focusChanged(bool focused) {
    if (focused && target_) {
        scrollIntoView(target_);
    }
}

bool KeyboardAccess::moveFocus(bool forward) {
    // Outside a flickable the arrow is reported as unhandled and reaches the target.
    QQuickItem* list = enclosingFlickable(target_);
    if (list == nullptr) {
        return false;
    }
    QQuickItem* next = target_->nextItemInFocusChain(forward);
    // The chain wraps round, so getting the target back means there is nowhere else to go.
    if (next == nullptr || next == target_) {
        return false;
    }
    next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event) {
    if (watched != target_ || event->type() != QEvent::KeyPress || !handlesKeys_ || !focusable_) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // Keypad keys carry KeypadModifier, so it is disregarded; with Shift, Ctrl or another modifier
    // the key goes on to the target.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!target_->isEnabled()) {
            return false;
        }
        // A held key is consumed but activates only once.
        if (!key->isAutoRepeat()) {
            emit activated();
        }
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return moveFocus(true);
    case Qt::Key_Up:
    case Qt::Key_Left:
        return moveFocus(false);
    default:
        return false;
    }
}

}  // namespace kinora::qt
