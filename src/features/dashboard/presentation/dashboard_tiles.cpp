/*
 * Supplies the dashboard's fixed list of tiles, each pairing its texts and icon with the path of
 * the route it opens. The paths come from the shared route definitions, so a tile and its screen
 * cannot drift apart when a path changes.
 */
#include "features/dashboard/presentation/dashboard_tiles.h"

#include <string>

#include "core/text/module_text.h"
#include "navigation/routes.h"

namespace kinora {

const std::vector<ListTileData>& dashboardTiles() {
    // Built on the first call and kept until the program ends, so the texts stored here do not
    // change afterwards. The vector's order is the order callers receive. Designated initialisers
    // must follow the field order of ListTileData: title, description, icon, route.
    static const std::vector<ListTileData> tiles{
        {.title = KINORA_TR_NOOP("DashboardTiles", "Assessments"),
         .description = KINORA_TR_NOOP("DashboardTiles",
                                       "Assess your movement health with a short series of functional tests."),
         .icon = "assets/icon_assessments.svg",
         .route = std::string(routes::assessments.path)},
        {.title = KINORA_TR_NOOP("DashboardTiles", "Prescriptions"),
         .description = KINORA_TR_NOOP("DashboardTiles",
                                       "See the best exercises for your body, based on your assessment results."),
         .icon = "assets/icon_prescriptions.svg",
         .route = std::string(routes::prescriptions.path)},
        {.title = KINORA_TR_NOOP("DashboardTiles", "Session Builder"),
         .description = KINORA_TR_NOOP("DashboardTiles",
                                       "Create a session custom-tailored to challenge you at the right level."),
         .icon = "assets/icon_buildr.svg",
         .route = std::string(routes::workout.path)},
        {.title = KINORA_TR_NOOP("DashboardTiles", "Your Sessions"),
         .description = KINORA_TR_NOOP("DashboardTiles",
                                       "Choose a short pre-made session to improve how you feel, fast."),
         .icon = "assets/icon_minis.svg",
         .route = std::string(routes::minis.path)},
        {.title = KINORA_TR_NOOP("DashboardTiles", "kinora Health Score"),
         .description = KINORA_TR_NOOP("DashboardTiles",
                                       "Check in on your movement health to see where to focus next."),
         .icon = "assets/icon-health-score.svg",
         .route = std::string(routes::healthScore.path)},
    };
    // Returns the one shared list without copying it; callers can hold the reference but not alter
    // the tiles.
    return tiles;
}

}  // namespace kinora
