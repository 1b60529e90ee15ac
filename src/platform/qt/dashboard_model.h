#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The dashboard's five tiles in the order they are shown: maps of `title`, `description`,
/// `icon` and `route`.
class DashboardModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList tiles READ tiles CONSTANT)

public:
    explicit DashboardModel(QObject* parent = nullptr) : ViewModel(parent) {}

    static QVariantList tiles();
};

}  // namespace kinora::qt
