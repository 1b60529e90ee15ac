/*
 * Renders doubles and JSON trees as readable text, appending to a string the caller owns and
 * keeping what it already holds. A JSON tree is walked recursively, and its floating-point leaves
 * go through the same routine as plain doubles, so a number looks alike in both. Strings and keys
 * go out unescaped, so the text cannot in general be parsed back as JSON.
 */
#include "core/record/value_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace kinora {

void appendRealText(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    // Zero needs its own branch: -0.0 < 0 is false, so the sign test below would drop the minus.
    if (value == 0.0) {
        out += std::signbit(value) ? "-0.0" : "0.0";
        return;
    }
    if (value < 0) {
        out += '-';
        value = -value;
    }

    // Shortest round-trip digits d1.d2d3...e±x, then laid out the way the platform prints reals:
    // plain decimals for exponents -7 < x < 21, scientific notation beyond.
    char buffer[32];
    // The sign is already gone, so the longest output is 17 digits, a point and an exponent such
    // as e-308, 23 characters in all, which fits the buffer.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits(scientific.substr(0, e));
    if (digits.size() > 1) {
        digits.erase(1, 1);  // the decimal point
    }
    // The copy supplies the terminator that atoi needs and a string_view lacks. The sign is read
    // too: +21 gives 21, -07 gives -7.
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
    const int digitCount = static_cast<int>(digits.size());
    const int pointAt = exponent + 1;  // digits before the decimal point

    // Integral values: 1500 has digits 15 and exponent 3, so pointAt is 4 and two zeros are added
    // before the ".0".
    if (digitCount <= pointAt && pointAt <= 21) {
        out += digits;
        out.append(static_cast<std::size_t>(pointAt - digitCount), '0');
        out += ".0";
    } else if (0 < pointAt && pointAt <= 21) {
        out += digits.substr(0, static_cast<std::size_t>(pointAt));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(pointAt));
    } else if (-6 < pointAt && pointAt <= 0) {
        // 0.0004 has the digit 4 and exponent -4, so pointAt is -3 and three zeros follow the
        // point. 1e-7 gives pointAt -6 and takes the scientific branch.
        out += "0.";
        out.append(static_cast<std::size_t>(-pointAt), '0');
        out += digits;
    } else {
        out += digits.substr(0, 1);
        if (digitCount > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += exponent < 0 ? "e-" : "e+";
        out += std::to_string(std::abs(exponent));
    }
}

void appendJsonText(std::string& out, const nlohmann::ordered_json& json) {
    using Type = nlohmann::ordered_json::value_t;
    switch (json.type()) {
        case Type::null:
        case Type::discarded:
            out += "null";
            break;
        case Type::boolean:
            out += json.get<bool>() ? "true" : "false";
            break;
        case Type::number_integer:
            out += std::to_string(json.get<std::int64_t>());
            break;
        case Type::number_unsigned:
            out += std::to_string(json.get<std::uint64_t>());
            break;
        case Type::number_float:
            appendRealText(out, json.get<double>());
            break;
        case Type::string:
            out += json.get_ref<const std::string&>();
            break;
        case Type::array: {
            out += '[';
            bool first = true;
            for (const auto& element : json) {
                out += first ? "" : ", ";
                first = false;
                appendJsonText(out, element);
            }
            out += ']';
            break;
        }
        case Type::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, element] : json.items()) {
                out += first ? "" : ", ";
                first = false;
                out += key;
                out += ": ";
                appendJsonText(out, element);
            }
            out += '}';
            break;
        }
        case Type::binary:
            out += "[binary]";
            break;
    }
}

}  // namespace kinora
