#pragma once

// The text form of records and of the values they hold:
//
//     Assessment(id: 3, label: Squat, score: 2.5, kind: Kind.timed, image: null, cues: [a, b])
//
// Texts appear raw (no quotes), integers in decimal, reals in their shortest round-trip form with
// ".0" for integral values, absent optionals as "null", lists as "[a, b]", text-keyed maps as
// "{k: v, k2: v2}", enums as "Type.value" and nested records in their own text form.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/error/error_text.h"
#include "core/record/enum_names.h"
#include "core/record/record_fields.h"
#include "core/record/value_kinds.h"

namespace kinora {

/// Appends the shortest text that reads back as `value` ("0.4", "2.5", "1.0", "1e+21", "NaN").
void appendRealText(std::string& out, double value);
/// Appends a JSON value in the same style: objects as "{k: v}", arrays as "[a, b]", strings raw.
void appendJsonText(std::string& out, const nlohmann::ordered_json& json);

template <class T>
void appendText(std::string& out, const T& value) {
    if constexpr (Record<T>) {
        out += recordName<T>;
        out += '(';
        bool first = true;
        forEachField(value,
                     [&out, &first](std::string_view name, std::string_view, const auto& member) {
                         out += first ? "" : ", ";
                         first = false;
                         out += name;
                         out += ": ";
                         appendText(out, member);
                     });
        out += ')';
    } else if constexpr (NamedEnum<T>) {
        out += enumText(value);
    } else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
        out += value;
    } else if constexpr (std::same_as<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::integral<T>) {
        out += std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        appendRealText(out, static_cast<double>(value));
    } else if constexpr (std::same_as<T, nlohmann::ordered_json>) {
        appendJsonText(out, value);
    } else if constexpr (detail::isOptional<T>) {
        if (value) {
            appendText(out, *value);
        } else {
            out += "null";
        }
    } else if constexpr (detail::isList<T>) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            out += first ? "" : ", ";
            first = false;
            appendText(out, element);
        }
        out += ']';
    } else if constexpr (detail::isTextMap<T>) {
        out += '{';
        bool first = true;
        for (const auto& [key, element] : value) {
            out += first ? "" : ", ";
            first = false;
            out += key;
            out += ": ";
            appendText(out, element);
        }
        out += '}';
    } else if constexpr (detail::isLoadable<T>) {
        if (value.hasError()) {
            out += "error(";
            out += errorText(value.error());
            out += ')';
        } else if (value.isLoading()) {
            out += "loading";
        } else {
            out += "data(";
            appendText(out, value.value());
            out += ')';
        }
    } else if constexpr (requires {
                             { value.toText() } -> std::convertible_to<std::string_view>;
                         }) {
        out += value.toText();
    } else {
        static_assert(detail::alwaysFalse<T>, "this type has no text form");
    }
}

/// The text form of a record or of any value that a record field may hold.
template <class T>
std::string toText(const T& value) {
    std::string out;
    appendText(out, value);
    return out;
}

}  // namespace kinora
