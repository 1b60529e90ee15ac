/*
 * Builds locations for the module's routes and reads integers out of text. getRoute decides in
 * steps, first the keys, then the assessment page, then a lookup by route name, and leaves filling
 * in the id to assessmentLocation.
 */
#include "navigation/routes.h"

#include <charconv>

namespace kinora {

std::string assessmentLocation(std::optional<std::int64_t> assessmentId) {
    if (!assessmentId) {
        return std::string(routes::assessment.path);
    }
    return "/assessment/" + std::to_string(*assessmentId);
}

std::string getRoute(const std::string& startingPage, std::optional<std::int64_t> assessmentId,
                     const std::string& apiKey, const std::string& userId) {
    // Tested before the start page, so an empty key or user id wins whatever page is asked for.
    if (apiKey.empty() || userId.empty()) {
        return std::string(routes::emptyKeys.path);
    }
    if (startingPage == "assessment") {
        // Without an id there is no assessment to preview; the list is the closest useful page.
        return assessmentId ? assessmentLocation(assessmentId)
                            : std::string(routes::assessments.path);
    }
    // The other start pages are the names of their routes.
    for (const RouteDefinition& route :
         {routes::assessments, routes::prescriptions, routes::workout, routes::minis,
          routes::movementHealthDashboard}) {
        if (startingPage == route.name) {
            return std::string(route.path);
        }
    }
    return std::string(routes::directory.path);
}

std::optional<std::int64_t> parseDecimalInteger(std::string_view text) {
    // from_chars accepts a minus sign but no plus, so the plus is stripped here; "+-5" is refused,
    // since the rest would read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The digits must reach the end: "12a" stops at the "a" and gives no value.
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace kinora
