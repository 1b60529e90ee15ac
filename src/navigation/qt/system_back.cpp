/*
 * Keeps the open dialogs in opening order, the last being the top one, and signals only when the
 * list turns empty or non-empty.
 */
#include "navigation/qt/system_back.h"

#include <algorithm>

namespace kinora::qt {

void SystemBack::modalOpened(QObject* dialog) {
    const bool wasOpen = modalOpen();
    // Removing an earlier entry first lets a reopened dialog move to the top without a duplicate.
    std::erase_if(open_, [dialog](const QPointer<QObject>& open) { return open.isNull() || open == dialog; });
    open_.emplace_back(dialog);
    if (!wasOpen) {
        emit modalOpenChanged();
    }
}

void SystemBack::modalClosed(QObject* dialog) {
    const bool wasOpen = modalOpen();
    std::erase_if(open_, [dialog](const QPointer<QObject>& open) { return open.isNull() || open == dialog; });
    if (wasOpen && !modalOpen()) {
        emit modalOpenChanged();
    }
}

bool SystemBack::dismissModal() {
    forgetGone();
    if (open_.empty()) {
        return false;
    }
    // The entry stays listed until modalClosed() or the dialog's destruction, as goBack decides
    // what happens.
    QMetaObject::invokeMethod(open_.back().data(), "goBack");
    return true;
}

void SystemBack::forgetGone() {
    const bool wasOpen = modalOpen();
    std::erase_if(open_, [](const QPointer<QObject>& open) { return open.isNull(); });
    if (wasOpen && !modalOpen()) {
        emit modalOpenChanged();
    }
}

}  // namespace kinora::qt
