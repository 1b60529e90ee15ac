#include "navigation/qt/system_back.h"

#include <algorithm>

namespace kinora::qt {

void SystemBack::modalOpened(QObject* dialog) {
    modalClosed(dialog);
    open_.emplace_back(dialog);
}

void SystemBack::modalClosed(QObject* dialog) {
    std::erase_if(open_, [dialog](const QPointer<QObject>& open) { return open.isNull() || open == dialog; });
}

bool SystemBack::dismissModal() {
    std::erase_if(open_, [](const QPointer<QObject>& open) { return open.isNull(); });
    if (open_.empty()) {
        return false;
    }
    QMetaObject::invokeMethod(open_.back().data(), "goBack");
    return true;
}

}  // namespace kinora::qt
