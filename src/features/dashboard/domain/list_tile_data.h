#pragma once

#include <string>

#include "core/record/record.h"

namespace kinora {

/// One tile of the dashboard: what it says, its SVG icon (an asset path) and the route it opens.
struct ListTileData {
    std::string title{};
    std::string description{};
    std::string icon{};
    std::string route{};

    KINORA_RECORD(ListTileData,
                  (title, "title"),
                  (description, "description"),
                  (icon, "icon"),
                  (route, "route"))
};

}  // namespace kinora
