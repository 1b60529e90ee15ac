#include "navigation/routes.h"

#include <charconv>

namespace kinora {

std::string assessmentLocation(std::optional<std::int64_t> assessmentId) {
    if (!assessmentId) {
        return std::string(routes::assessment.path);
    }
    return "/assessment/" + std::to_string(*assessmentId);
}

std::optional<std::int64_t> parseDecimalInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace kinora
