/*
 * Walks the window's item tree to mark accessible items outside a popup as ignored by assistive
 * technology, and undoes those marks later. Activation records the opener and then hides the
 * background; deactivation restores the background and then returns the focus. Both directions
 * share the list of changed objects and the remembered opener, held as guarded pointers because
 * items can vanish while the popup is open.
 */
#include "common/qt/modal_accessibility.h"

#include <QQuickWindow>

#include "common/qt/accessible_item.h"

namespace kinora::qt {

namespace {

/// The object behind an item's `Accessible` properties, when the item has set any.
QObject* accessibleAttached(const QQuickItem& item) {
    for (QObject* child : item.children()) {
        if (child->inherits("QQuickAccessibleAttached")) {
            return child;
        }
    }
    return nullptr;
}

/// The popup's own item: the frame around the content that Qt shows as the dialog.
QQuickItem* popupAround(QQuickItem* content) {
    // Content outside any popup item stands as its own popup.
    for (QQuickItem* item = content; item != nullptr; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem")) {
            return item;
        }
    }
    return content;
}

}  // namespace

ModalAccessibility::~ModalAccessibility() { restoreBackground(); }

void ModalAccessibility::setContent(QQuickItem* content) {
    if (content_ == content) {
        return;
    }
    const bool wasActive = active_;
    // Closes against the old content and reopens against the new one, so the marks and the opener
    // are worked out again for the new popup.
    setActive(false);
    content_ = content;
    setActive(wasActive);
    emit contentChanged();
}

void ModalAccessibility::setActive(bool active) {
    if (active_ == active) {
        return;
    }
    active_ = active;
    if (active_) {
        rememberOpener();
        hideBackground();
    } else {
        restoreBackground();
        returnFocus();
    }
    emit activeChanged();
}

void ModalAccessibility::setName(const QString& name) {
    if (name_ == name) {
        return;
    }
    name_ = name;
    namePopup();
    emit nameChanged();
}

void ModalAccessibility::namePopup() {
    // Qt gives the popup's item its accessible properties once assistive technology is there.
    if (content_ == nullptr) {
        return;
    }
    // With no attached object yet the name is only stored; hideBackground applies it again on
    // opening.
    if (QObject* attached = accessibleAttached(*popupAround(content_))) {
        attached->setProperty("name", name_);
    }
}

void ModalAccessibility::rememberOpener() {
    opener_ = nullptr;
    QQuickWindow* window = content_ != nullptr ? content_->window() : nullptr;
    if (window == nullptr) {
        return;
    }
    const QQuickItem* popup = popupAround(content_);
    const auto outside = [&](QQuickItem* item) {
        // The window's root item is ruled out since it is no control to return to, and so is the
        // popup with everything in it.
        return item != nullptr && item != window->contentItem() && item->window() == window && item->isVisible() &&
               !popup->isAncestorOf(item) && item != popup;
    };
    if (QQuickItem* focused = window->activeFocusItem(); outside(focused)) {
        opener_ = focused;
    } else if (QQuickItem* pressed = lastItemActivatedByReader(); outside(pressed)) {
        opener_ = pressed;
    }
}

// The focus goes back only to an opener that still exists, is visible and belongs to a window.
void ModalAccessibility::returnFocus() {
    // After the popup's own hand-back, which gives the focus to the window as a whole.
    if (opener_ != nullptr && opener_->isVisible() && opener_->window() != nullptr) {
        opener_->forceActiveFocus(Qt::PopupFocusReason);
    }
    opener_ = nullptr;
}

void ModalAccessibility::hideBackground() {
    if (content_ == nullptr || content_->window() == nullptr) {
        return;
    }
    namePopup();
    const QQuickItem* popup = popupAround(content_);
    std::vector<QQuickItem*> pending{content_->window()->contentItem()};
    while (!pending.empty()) {
        QQuickItem* item = pending.back();
        pending.pop_back();
        // Skips the popup's whole subtree, as its children are not queued.
        if (item == popup) {
            continue;
        }
        // Items already ignored are not recorded, so closing does not expose what the view itself
        // had hidden.
        if (QObject* attached = accessibleAttached(*item); attached != nullptr && !attached->property("ignored").toBool()) {
            attached->setProperty("ignored", true);
            hidden_.emplace_back(attached);
        }
        const QList<QQuickItem*> children = item->childItems();
        pending.insert(pending.end(), children.begin(), children.end());
    }
}

void ModalAccessibility::restoreBackground() {
    for (const QPointer<QObject>& attached : hidden_) {
        if (attached != nullptr) {
            attached->setProperty("ignored", false);
        }
    }
    hidden_.clear();
}

}  // namespace kinora::qt
