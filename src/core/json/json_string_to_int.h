#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kinora {

/// Field converter for an integer that the backend sends either as a number or as a text.
///
/// Reading: a JSON integer as it is; a JSON real truncated toward zero (12.9 gives 12); a JSON
/// string holding an integer literal (blanks around it, an optional sign, decimal digits or
/// hexadecimal digits after "0x") as that integer, and any other string as 0. Other JSON types
/// fail. Writing: the integer as decimal text ("12"), so that a written record reads back equal.
///
///     (exerciseId, "exercise_id", required, JsonStringToInt)
struct JsonStringToInt {
    static std::int64_t fromJson(const nlohmann::ordered_json& json);
    static nlohmann::ordered_json toJson(std::int64_t value);

    /// The value of an integer literal as described above; nullopt when the text is not one or
    /// does not fit 64 bits.
    static std::optional<std::int64_t> parseLiteral(std::string_view text);
};

}  // namespace kinora
