#pragma once

#include <vector>

#include "features/dashboard/domain/list_tile_data.h"

namespace kinora {

/// The five features of the module as dashboard tiles, in the order they are shown.
const std::vector<ListTileData>& dashboardTiles();

}  // namespace kinora
