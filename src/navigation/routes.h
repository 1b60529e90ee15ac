#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kinora {

/// One route of the module: its path (segments starting with ":" are path parameters), name and
/// screen.
struct RouteDefinition {
    std::string_view path{};
    std::string_view name{};
    /// The path parameter that the route reads as a decimal integer, if any.
    std::string_view integerParameter{};
    /// The QML file of the route's screen, under the source folder ("features/…/Screen.qml").
    std::string_view screen{};
};

namespace routes {

inline constexpr RouteDefinition directory{"/", "directory", {}, "features/directory/presentation/DirectoryScreen.qml"};
inline constexpr RouteDefinition assessments{"/assessments", "assessments", {},
                                              "features/assessments/presentation/AssessmentsListScreen.qml"};
inline constexpr RouteDefinition assessment{"/assessment/:assessmentId", "assessment", "assessmentId",
                                            "features/assessments/presentation/AssessmentPreviewScreen.qml"};
/// Takes an InitialAssessmentsConfirm as the page's value.
inline constexpr RouteDefinition assessmentConfirm{"/assessment-confirm-screen", "assessment-confirm-screen", {},
                                                   "features/assessments/presentation/AssessmentConfirmScreen.qml"};
inline constexpr RouteDefinition prescriptions{"/prescriptions", "prescriptions", {},
                                                "features/prescriptions/presentation/PrescriptionCategoriesScreen.qml"};
inline constexpr RouteDefinition prescription{"/prescription", "prescription", {},
                                               "features/prescriptions/presentation/PrescriptionOverviewScreen.qml"};
inline constexpr RouteDefinition workout{"/workout", "workout", {}, "features/workout/presentation/builder/BuildrSessionInput.qml"};
inline constexpr RouteDefinition buildrSessionLoading{"/buildr-session-loading", "buildr-session-loading", {},
                                                      "features/workout/presentation/session/BuildrSessionLoading.qml"};
inline constexpr RouteDefinition buildrSessionOverview{"/buildr-session-overview", "buildr-session-overview", {},
                                                       "features/workout/presentation/session/BuildrSessionOverview.qml"};
inline constexpr RouteDefinition workoutSession{"/workout-session-screen", "workout-session-screen", {},
                                                "features/workout/presentation/session/WorkoutSessionScreen.qml"};
inline constexpr RouteDefinition minis{"/minis", "minis", {}, "features/workout/presentation/minis/WorkoutPregeneratedList.qml"};
inline constexpr RouteDefinition emptyKeys{"/empty-keys", "empty-keys", {}, "common/ErrorEmptyKeys.qml"};
inline constexpr RouteDefinition movementHealthDashboard{"/movement-health-dashboard", "movement-health-dashboard", {},
                                                         "features/dashboard/presentation/MovementHealthDashboard.qml"};
inline constexpr RouteDefinition healthScore{"/health-score", "health-score", {},
                                              "features/health_score/presentation/HealthScoreScreen.qml"};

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
