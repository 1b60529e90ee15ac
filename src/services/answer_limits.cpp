/*
 * Walks a parsed answer depth first and throws at the first list that is too long. The outer limit
 * applies to the root alone, the inner one to every list below it.
 */
#include "services/answer_limits.h"

#include <string>

#include "core/json/json_read_error.h"

namespace kinora {
namespace {

void checkLength(const nlohmann::ordered_json& json, std::size_t limit) {
    // Values other than lists pass, and so does a list of exactly `limit` items.
    if (json.is_array() && json.size() > limit) {
        throw JsonReadError("expected a list of at most " + std::to_string(limit) + " items, got " +
                            std::to_string(json.size()));
    }
}

void checkInner(const nlohmann::ordered_json& json, std::size_t limit) {
    if (json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i) {
            try {
                // Measured before descending, so an oversized list is refused without visiting its
                // items.
                checkLength(json[i], limit);
                checkInner(json[i], limit);
            } catch (const JsonReadError& error) {
                // Each level adds its own step while the exception unwinds: a long "cues" in item
                // 2 gets the key first, then index 2.
                throw error.atIndex(i);
            }
        }
    } else if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            try {
                checkLength(value, limit);
                checkInner(value, limit);
            } catch (const JsonReadError& error) {
                throw error.atKey(key);
            }
        }
    }
}

}  // namespace

void checkListLengths(const nlohmann::ordered_json& result, ListLimits limits) {
    checkLength(result, limits.outer);
    checkInner(result, limits.inner);
}

}  // namespace kinora
