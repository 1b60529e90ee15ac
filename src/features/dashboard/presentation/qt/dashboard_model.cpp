#include "features/dashboard/presentation/qt/dashboard_model.h"

#include "features/dashboard/presentation/dashboard_tiles.h"
#include "platform/qt/qml_value.h"

namespace kinora::qt {

QVariantList DashboardModel::tiles() { return toQml(dashboardTiles()).toList(); }

}  // namespace kinora::qt
