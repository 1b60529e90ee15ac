/*
 * Checks that a JSON value is an array of objects before copying its elements out, and turns such
 * a list back into an array.
 */
#include "core/json/json_objects.h"

#include "core/json/json_read_error.h"

namespace kinora {

std::vector<nlohmann::ordered_json> JsonObjects::fromJson(const nlohmann::ordered_json& json) {
    if (!json.is_array()) {
        throw JsonReadError::expected("a list of objects", json);
    }
    // Stops at the first wrong element, before anything is copied.
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (!json[i].is_object()) {
            throw JsonReadError::expected("an object", json[i]).atIndex(i);
        }
    }
    return json.get<std::vector<nlohmann::ordered_json>>();
}

nlohmann::ordered_json JsonObjects::toJson(const std::vector<nlohmann::ordered_json>& objects) {
    return nlohmann::ordered_json(objects);
}

}  // namespace kinora
