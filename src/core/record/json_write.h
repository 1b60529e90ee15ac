#pragma once

// The JSON writer of records and of the values they hold: keys in field order, absent optionals
// as null, enums by value name, date-times as ISO-8601 text, nested records and lists through
// their own writers. Reading what it writes gives the same value back.

#include <concepts>
#include <string>

#include <nlohmann/json.hpp>

#include "core/record/date_time.h"
#include "core/record/enum_names.h"
#include "core/record/record_fields.h"
#include "core/record/value_kinds.h"

namespace kinora {

/// Writes a record, or any value a record field may hold, as JSON.
template <class T>
nlohmann::ordered_json toJson(const T& value) {
    using Json = nlohmann::ordered_json;
    if constexpr (Record<T>) {
        Json object = Json::object();
        forEachFieldDescriptor<T>([&](const auto& field) {
            using FieldType = std::remove_cvref_t<decltype(field)>;
            const auto& member = value.*(field.member);
            if constexpr (FieldType::hasConverter) {
                object.emplace(std::string(field.key), FieldType::ConverterType::toJson(member));
            } else {
                object.emplace(std::string(field.key), toJson(member));
            }
        });
        return object;
    } else if constexpr (NamedEnum<T>) {
        return Json(std::string(enumName(value)));
    } else if constexpr (std::same_as<T, DateTime>) {
        return Json(value.toIso8601());
    } else if constexpr (std::same_as<T, Json> || std::same_as<T, std::string> ||
                         std::same_as<T, bool> || std::integral<T> || std::floating_point<T>) {
        return Json(value);
    } else if constexpr (detail::isOptional<T>) {
        return value ? toJson(*value) : Json(nullptr);
    } else if constexpr (detail::isList<T>) {
        Json list = Json::array();
        for (const auto& element : value) {
            list.push_back(toJson(element));
        }
        return list;
    } else if constexpr (detail::isTextMap<T>) {
        Json object = Json::object();
        for (const auto& [key, element] : value) {
            object.emplace(key, toJson(element));
        }
        return object;
    } else {
        static_assert(detail::alwaysFalse<T>, "this type has no JSON writer");
    }
}

}  // namespace kinora
