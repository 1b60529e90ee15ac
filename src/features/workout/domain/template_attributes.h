#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/record/record.h"

namespace kinora {

/// The backend's possible answers of the session builder, in the order they are offered.
struct TemplateAttributes {
    std::vector<std::string> modality{};
    /// Minutes.
    std::vector<std::int64_t> duration{};
    std::vector<std::string> areaOfBody{};

    KINORA_RECORD(TemplateAttributes, (modality, "Modality", required),  // not shown
                  (duration, "Duration", required),                      // not shown
                  (areaOfBody, "Area_of_body", required))                // not shown
};

}  // namespace kinora
