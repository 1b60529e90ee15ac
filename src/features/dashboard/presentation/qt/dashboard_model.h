#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The dashboard's five tiles in the order they are shown: maps of `title`, `description`,
/// `icon` and `route`.
class DashboardModel : public kinora::qt::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList tiles READ tiles CONSTANT)

public:
    using ViewModel::ViewModel;

    static QVariantList tiles();
};

}  // namespace kinora::qt
