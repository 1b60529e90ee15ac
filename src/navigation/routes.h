#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kinora {

/// One route of the module: its path (segments starting with ":" are path parameters) and name.
struct RouteDefinition {
    std::string_view path{};
    std::string_view name{};
    /// The path parameter that the route reads as a decimal integer, if any.
    std::string_view integerParameter{};
};

namespace routes {

inline constexpr RouteDefinition directory{"/", "directory"};
inline constexpr RouteDefinition assessments{"/assessments", "assessments"};
inline constexpr RouteDefinition assessment{"/assessment/:assessmentId", "assessment",
                                            "assessmentId"};
/// Takes an InitialAssessmentsConfirm as the page's value.
inline constexpr RouteDefinition assessmentConfirm{"/assessment-confirm-screen",
                                                   "assessment-confirm-screen"};
inline constexpr RouteDefinition prescriptions{"/prescriptions", "prescriptions"};
inline constexpr RouteDefinition prescription{"/prescription", "prescription"};
inline constexpr RouteDefinition workout{"/workout", "workout"};
inline constexpr RouteDefinition buildrSessionLoading{"/buildr-session-loading",
                                                      "buildr-session-loading"};
inline constexpr RouteDefinition buildrSessionOverview{"/buildr-session-overview",
                                                       "buildr-session-overview"};
inline constexpr RouteDefinition workoutSession{"/workout-session-screen",
                                                "workout-session-screen"};
inline constexpr RouteDefinition minis{"/minis", "minis"};
inline constexpr RouteDefinition emptyKeys{"/empty-keys", "empty-keys"};
inline constexpr RouteDefinition movementHealthDashboard{"/movement-health-dashboard",
                                                         "movement-health-dashboard"};
inline constexpr RouteDefinition healthScore{"/health-score", "health-score"};

/// Every route, in the order in which locations are matched.
inline constexpr std::array<RouteDefinition, 14> all{
    directory,
    assessments,
    assessment,
    assessmentConfirm,
    prescriptions,
    prescription,
    workout,
    buildrSessionLoading,
    buildrSessionOverview,
    workoutSession,
    minis,
    emptyKeys,
    movementHealthDashboard,
    healthScore,
};

}  // namespace routes

/// The location of one assessment's preview, "/assessment/12"; without an id, the route's
/// pattern itself ("/assessment/:assessmentId"), which opens the error page.
std::string assessmentLocation(std::optional<std::int64_t> assessmentId);

/// The start route that the configuration asks for: "/empty-keys" while the API key or the user
/// id is empty, otherwise the route of the start page ("/" for any page it does not name).
std::string getRoute(const std::string& startingPage, std::optional<std::int64_t> assessmentId,
                     const std::string& apiKey, const std::string& userId);

/// The number that `text` holds when it is a decimal integer (an optional sign, then digits,
/// within 64 bits); empty otherwise.
std::optional<std::int64_t> parseDecimalInteger(std::string_view text);

}  // namespace kinora
