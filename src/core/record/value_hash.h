#pragma once

// Hashes that agree with field-wise equality: equal records (and equal values of every kind a
// record field may hold) hash alike. Lists hash element by element in order, maps entry by entry.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/record/enum_names.h"
#include "core/record/record_fields.h"
#include "core/record/value_kinds.h"

namespace kinora {

/// Mixes `hash` into `seed`, order-sensitively.
constexpr void hashCombine(std::size_t& seed, std::size_t hash) noexcept {
    seed ^= hash + std::size_t{0x9e3779b97f4a7c15ULL} + (seed << 6) + (seed >> 2);
}

/// A hash of a JSON value that agrees with its equality (so 1 and 1.0 hash alike).
std::size_t hashJson(const nlohmann::ordered_json& json);

template <class T>
std::size_t hashOf(const T& value) {
    if constexpr (Record<T>) {
        std::size_t seed = fieldCount<T>;
        forEachField(value, [&seed](std::string_view, std::string_view, const auto& member) {
            hashCombine(seed, hashOf(member));
        });
        return seed;
    } else if constexpr (std::is_enum_v<T>) {
        return std::hash<std::underlying_type_t<T>>{}(
            static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::floating_point<T>) {
        return std::hash<double>{}(value == 0 ? 0.0 : static_cast<double>(value));  // -0.0 == 0.0
    } else if constexpr (std::same_as<T, nlohmann::ordered_json>) {
        return hashJson(value);
    } else if constexpr (detail::isOptional<T>) {
        return value ? hashOf(*value) ^ std::size_t{0x5bd1e995} : std::size_t{0};
    } else if constexpr (detail::isList<T>) {
        std::size_t seed = value.size();
        for (const auto& element : value) {
            hashCombine(seed, hashOf(element));
        }
        return seed;
    } else if constexpr (detail::isTextMap<T>) {
        std::size_t seed = value.size();
        for (const auto& [key, element] : value) {
            hashCombine(seed, std::hash<std::string>{}(key));
            hashCombine(seed, hashOf(element));
        }
        return seed;
    } else if constexpr (detail::isLoadable<T>) {
        std::size_t seed = static_cast<std::size_t>(value.kind());
        if (const auto* held = value.valueOrNull()) {
            hashCombine(seed, hashOf(*held));
        }
        return seed;
    } else if constexpr (requires { std::hash<T>{}(value); }) {
        return std::hash<T>{}(value);
    } else {
        static_assert(detail::alwaysFalse<T>, "this type has no hash");
    }
}

}  // namespace kinora
