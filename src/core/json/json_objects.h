#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace kinora {

/// Field converter for a list whose elements must be JSON objects, each kept as it came (to be
/// read into records later). Any other element fails the reading, naming its index.
///
///     (workoutCategories, "workout_categories", JsonObjects)
struct JsonObjects {
    static std::vector<nlohmann::ordered_json> fromJson(const nlohmann::ordered_json& json);
    static nlohmann::ordered_json toJson(const std::vector<nlohmann::ordered_json>& objects);
};

}  // namespace kinora
