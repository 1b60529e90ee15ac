/*
 * Converts between 64-bit integers and JSON in which the integer may be a number or a text.
 * fromJson() chooses by JSON type: numbers beyond the range are clamped to its ends, strings go
 * through parseLiteral(), and types other than numbers and strings throw. toJson() writes decimal
 * text that parseLiteral() reads back to the same value, the smallest one included.
 */
#include "core/json/json_string_to_int.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/json/json_read_error.h"

namespace kinora {
namespace {

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

constexpr int digitValue(char c, int base) {
    // 99 is above both bases, so the one comparison at the end refuses non-digits as well as 'a'
    // in base 10.
    int value = 99;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

}  // namespace

std::optional<std::int64_t> JsonStringToInt::parseLiteral(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // The sign is already gone, so "-0x1F" gives -31. A bare "0x" is too short to match, stays
    // decimal and fails at the 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) {
        return std::nullopt;
    }

    // Accumulate the magnitude; it may reach 2^63 only for the most negative value.
    constexpr std::uint64_t kMaxMagnitude = std::uint64_t{1} << 63;
    std::uint64_t magnitude = 0;
    for (char c : text) {
        const int digit = digitValue(c, base);
        // Dividing the limit first tests for overflow without causing it. After 922337203685477580
        // a digit 8 still passes and gives exactly 2^63, while a 9 lowers the quotient to ...579
        // and is refused.
        if (digit < 0 || magnitude > (kMaxMagnitude - static_cast<std::uint64_t>(digit)) /
                                         static_cast<std::uint64_t>(base)) {
            return std::nullopt;
        }
        magnitude =
            magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    if (negative) {
        // 2^63 has no positive int64 to negate, so the smallest value is returned directly.
        return magnitude == kMaxMagnitude ? std::numeric_limits<std::int64_t>::min()
                                          : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude == kMaxMagnitude) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(magnitude);
}

std::int64_t JsonStringToInt::fromJson(const nlohmann::ordered_json& json) {
    using Limits = std::numeric_limits<std::int64_t>;
    // This test must come first: is_number_integer() is also true for unsigned values, and those
    // above the int64 maximum would not survive the conversion there.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(Limits::max()) ? Limits::max()
                                                                 : static_cast<std::int64_t>(value);
    }
    if (json.is_number_integer()) {
        return json.get<std::int64_t>();
    }
    if (json.is_number_float()) {
        const double value = std::trunc(json.get<double>());
        // The int64 maximum has no exact double, so the upper test uses 2^63 itself with >=. -2^63
        // is exact and fits, hence the strict < below.
        if (value >= 0x1p63) {
            return Limits::max();
        }
        if (value < -0x1p63) {
            return Limits::min();
        }
        return static_cast<std::int64_t>(value);
    }
    if (json.is_string()) {
        // A literal too large for 64 bits also gives 0 here; it is not clamped as a number would
        // be.
        return parseLiteral(json.get_ref<const std::string&>()).value_or(0);
    }
    throw JsonReadError::expected("an integer or a text holding one", json);
}

nlohmann::ordered_json JsonStringToInt::toJson(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace kinora
