/*
 * Turns a ListTileData into a value QML reads by property: `of` translates title and description,
 * while icon and route are only converted to QString.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "features/dashboard/domain/list_tile_data.h"
#include "platform/qt/module_text.h"
#include "platform/qt/value_list.h"

namespace kinora::qt {

/// One dashboard tile (`ListTileData`) as a QML value: its texts, icon and the route it opens.
struct DashboardTileView {
    Q_GADGET
    QML_VALUE_TYPE(dashboardTileView)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString route MEMBER route)

public:
    QString title;
    QString description;
    QString icon;
    QString route;

    static DashboardTileView of(const ListTileData& tile) {
        // Filled by position, so the order must stay title, description, icon, route; all four are
        // QString, and a swap would still compile.
        return {translated("DashboardTiles", tile.title),
                translated("DashboardTiles", tile.description), QString::fromStdString(tile.icon),
                QString::fromStdString(tile.route)};
    }
    // Compares the converted texts, so the same tile in two languages can differ.
    bool operator==(const DashboardTileView&) const = default;
};

KINORA_VALUE_LIST(DashboardTileViewList, kinora::qt::DashboardTileView)

}  // namespace kinora::qt
