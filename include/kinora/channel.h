#pragma once

// The names a host uses to talk to the module: its channel, the two methods on it, and the keys
// of the configuration JSON that "getResult" carries.

namespace kinora {

/// The one method channel between the module and its host (standard method codec).
inline constexpr const char* kChannelName = "com.kinora.test_kinora_module/result";

namespace method {
/// Host to module: one text argument, the configuration JSON. Answered with an empty success,
/// or an error when the JSON is malformed.
inline constexpr const char* kGetResult = "getResult";
/// Module to host, when the user leaves: one text argument, the usage counters as JSON.
inline constexpr const char* kReceiveResult = "receiveResult";
}  // namespace method

/// Keys of the configuration JSON. Only "apiKey" and "userId" are needed to open the screens.
namespace config {
inline constexpr const char* kApiKey = "apiKey";
inline constexpr const char* kUserId = "userId";
inline constexpr const char* kApiBaseUrl = "apiBaseUrl";
inline constexpr const char* kStartingPage = "startingPage";
inline constexpr const char* kAssessmentId = "assessmentId";
inline constexpr const char* kPrimaryColor = "primaryColor";
inline constexpr const char* kIsAppBarTransparent = "isAppBarTransparent";
inline constexpr const char* kFontFamily = "fontFamily";
inline constexpr const char* kWorkoutCategories = "workout_categories";
inline constexpr const char* kTheme = "theme";
/// Inside "theme".
inline constexpr const char* kTextStyles = "text_styles";
/// Inside "theme".
inline constexpr const char* kColors = "colors";
}  // namespace config

/// Values of "startingPage"; any other value opens the directory.
namespace startingPage {
inline constexpr const char* kDirectory = "directory";
inline constexpr const char* kAssessments = "assessments";
inline constexpr const char* kAssessment = "assessment";
inline constexpr const char* kPrescriptions = "prescriptions";
inline constexpr const char* kWorkout = "workout";
inline constexpr const char* kMinis = "minis";
inline constexpr const char* kMovementHealthDashboard = "movement-health-dashboard";
}  // namespace startingPage

/// Keys of the usage JSON that "receiveResult" carries; each value is an integer.
namespace usage {
inline constexpr const char* kAssessmentsStarted = "assessmentsStarted";
inline constexpr const char* kAssessmentsSubmitted = "assessmentsSubmitted";
inline constexpr const char* kExercisesViewed = "exercisesViewed";
inline constexpr const char* kWorkoutsStarted = "workoutsStarted";
inline constexpr const char* kWorkoutsCompleted = "workoutsCompleted";
}  // namespace usage

}  // namespace kinora
