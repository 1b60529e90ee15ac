/*
 * Computes a hash for a JSON tree by recursion: each value starts from a seed for its type, then
 * mixes in its content or its children's hashes.
 */
#include "core/record/value_hash.h"

#include <string>

namespace kinora {

std::size_t hashJson(const nlohmann::ordered_json& json) {
    using Type = nlohmann::ordered_json::value_t;
    std::size_t seed = static_cast<std::size_t>(json.type());
    switch (json.type()) {
        case Type::boolean:
            hashCombine(seed, std::hash<bool>{}(json.get<bool>()));
            break;
        case Type::number_integer:
        case Type::number_unsigned:
        case Type::number_float:
            // JSON numbers compare by value across their kinds, so they hash by value as reals.
            seed = static_cast<std::size_t>(Type::number_float);
            // Going through hashOf rather than std::hash also folds -0.0 into 0.0, which compare
            // equal.
            hashCombine(seed, hashOf(json.get<double>()));
            break;
        case Type::string:
            hashCombine(seed, std::hash<std::string>{}(json.get_ref<const std::string&>()));
            break;
        case Type::array:
            for (const auto& element : json) {
                hashCombine(seed, hashJson(element));
            }
            break;
        case Type::object:
            // Entries mix in stored order, as ordered_json equality is order-sensitive too.
            for (const auto& [key, element] : json.items()) {
                hashCombine(seed, std::hash<std::string>{}(key));
                hashCombine(seed, hashJson(element));
            }
            break;
        // Null has no content, so its type seed is the whole hash.
        default:
            break;
    }
    return seed;
}

}  // namespace kinora
