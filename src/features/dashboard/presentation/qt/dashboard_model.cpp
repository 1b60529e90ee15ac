/*
 * Converts the shared tile table into QML values, building a new list in the same order on each
 * call.
 */
#include "features/dashboard/presentation/qt/dashboard_model.h"

#include "features/dashboard/presentation/dashboard_tiles.h"

namespace kinora::qt {

QList<DashboardTileView> DashboardModel::tiles() {
    QList<DashboardTileView> tiles;
    for (const ListTileData& tile : dashboardTiles()) {
        tiles.push_back(DashboardTileView::of(tile));
    }
    return tiles;
}

}  // namespace kinora::qt
