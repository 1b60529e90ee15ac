#pragma once

#include <QObject>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include "features/dashboard/presentation/qt/dashboard_tile_view.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The dashboard's five tiles in the order they are shown.
class DashboardModel : public kinora::qt::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<kinora::qt::DashboardTileView> tiles READ tiles CONSTANT)

public:
    using ViewModel::ViewModel;

    static QList<kinora::qt::DashboardTileView> tiles();
};

}  // namespace kinora::qt
