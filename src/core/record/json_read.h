#pragma once

// The strict JSON reader of records and of the values they hold.
//
// Integers must be JSON integers (3.0 and "3" fail), reals accept any JSON number, texts must be
// strings, booleans booleans, lists are read element by element, text-keyed maps entry by entry,
// nested records must be objects, enums are read from their value name, date-times from ISO-8601
// text. A `std::optional` reads null as nullopt; a raw `ordered_json` takes any value.
//
// In a record, a `required` key that is absent or null fails the reading; any other key that is
// absent or null leaves the member at its default initialiser. A present key of the wrong type
// always fails. Failures throw JsonReadError naming the key path and the problem.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/json/json_read_error.h"
#include "core/record/date_time.h"
#include "core/record/enum_names.h"
#include "core/record/record_fields.h"
#include "core/record/value_kinds.h"

namespace kinora {

template <class T>
T fromJson(const nlohmann::ordered_json& json);

namespace detail {

template <std::integral T>
T readInteger(const nlohmann::ordered_json& json) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (!std::in_range<T>(value)) {
            throw JsonReadError("expected an integer in range, got one out of range");
        }
        return static_cast<T>(value);
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (!std::in_range<T>(value)) {
            throw JsonReadError("expected an integer in range, got one out of range");
        }
        return static_cast<T>(value);
    }
    throw JsonReadError::expected("an integer", json);
}

// Finds `key`, trying `hint` (the entry after the previous field's) first: backends usually send
// keys in declaration order, which makes a whole record one pass over its object.
inline nlohmann::ordered_json::const_iterator findKey(const nlohmann::ordered_json& object,
                                                      nlohmann::ordered_json::const_iterator& hint,
                                                      std::string_view key) {
    if (hint != object.end() && hint.key() == key) {
        return hint++;
    }
    auto found = object.find(key);
    if (found != object.end()) {
        hint = std::next(found);
    }
    return found;
}

template <Record T>
T readRecord(const nlohmann::ordered_json& json) {
    if (!json.is_object()) {
        throw JsonReadError::expected("an object", json);
    }
    T record{};
    auto hint = json.begin();
    forEachFieldDescriptor<T>([&](const auto& field) {
        using FieldType = std::remove_cvref_t<decltype(field)>;
        using Value = typename FieldType::Value;
        const auto found = findKey(json, hint, field.key);
        if (found == json.end() || found->is_null()) {
            if constexpr (FieldType::isRequired) {
                throw JsonReadError(std::string(field.key), found == json.end()
                                                                ? "required, but absent"
                                                                : "required, but null");
            }
            return;
        }
        try {
            if constexpr (FieldType::hasConverter) {
                record.*(field.member) = FieldType::ConverterType::fromJson(*found);
            } else {
                record.*(field.member) = fromJson<Value>(*found);
            }
        } catch (const JsonReadError& error) {
            throw error.atKey(field.key);
        }
    });
    return record;
}

}  // namespace detail

/// Reads a record, or any value a record field may hold, from JSON. Throws JsonReadError.
template <class T>
T fromJson(const nlohmann::ordered_json& json) {
    if constexpr (Record<T>) {
        return detail::readRecord<T>(json);
    } else if constexpr (std::same_as<T, nlohmann::ordered_json>) {
        return json;
    } else if constexpr (detail::isOptional<T>) {
        if (json.is_null()) {
            return std::nullopt;
        }
        return T(fromJson<typename T::value_type>(json));
    } else if constexpr (std::same_as<T, bool>) {
        if (!json.is_boolean()) {
            throw JsonReadError::expected("a boolean", json);
        }
        return json.get<bool>();
    } else if constexpr (std::same_as<T, std::string>) {
        if (!json.is_string()) {
            throw JsonReadError::expected("a string", json);
        }
        return json.get_ref<const std::string&>();
    } else if constexpr (std::integral<T>) {
        return detail::readInteger<T>(json);
    } else if constexpr (std::floating_point<T>) {
        if (!json.is_number()) {
            throw JsonReadError::expected("a number", json);
        }
        return json.get<T>();
    } else if constexpr (NamedEnum<T>) {
        std::optional<T> value;
        if (json.is_string()) {
            value = parseEnum<T>(json.get_ref<const std::string&>());
        }
        if (!value) {
            throw JsonReadError::expected("a " + std::string(enumNamesOf<T>.typeName) + " name",
                                          json);
        }
        return *value;
    } else if constexpr (std::same_as<T, DateTime>) {
        std::optional<DateTime> value;
        if (json.is_string()) {
            value = DateTime::tryParse(json.get_ref<const std::string&>());
        }
        if (!value) {
            throw JsonReadError::expected("an ISO-8601 date-time", json);
        }
        return *value;
    } else if constexpr (detail::isList<T>) {
        if (!json.is_array()) {
            throw JsonReadError::expected("a list", json);
        }
        T list;
        list.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            try {
                list.push_back(fromJson<typename T::value_type>(json[i]));
            } catch (const JsonReadError& error) {
                throw error.atIndex(i);
            }
        }
        return list;
    } else if constexpr (detail::isTextMap<T>) {
        if (!json.is_object()) {
            throw JsonReadError::expected("an object", json);
        }
        T map;
        for (const auto& [key, element] : json.items()) {
            try {
                map.emplace(key, fromJson<typename T::mapped_type>(element));
            } catch (const JsonReadError& error) {
                throw error.atKey(key);
            }
        }
        return map;
    } else {
        static_assert(detail::alwaysFalse<T>, "this type has no JSON reader");
    }
}

}  // namespace kinora
