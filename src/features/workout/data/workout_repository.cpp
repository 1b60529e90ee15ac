/*
 * Describes each workout call as one ApiRequest and hands it to callApi with the reader for the
 * expected result type. The methods await nothing themselves but return callApi's task directly,
 * and each request carries its own default error text.
 */
#include "features/workout/data/workout_repository.h"

#include "services/api_client.h"

namespace kinora {

Task<std::vector<WorkoutTemplate>> WorkoutRepository::getPregeneratedWorkouts(
    std::optional<std::string> tags) {
    QueryParameters query;
    // Without tags the parameter is left out altogether; a tags string that is present but empty
    // is still sent.
    if (tags) {
        query.emplace_back("tags", std::move(*tags));
    }
    return callApi(store_,
                   ApiRequest{.path = "/api/v1/workout_templates/list",
                              .query = std::move(query),
                              .defaultError = "Error getPregeneratedWorkouts",
                              .lists = {.outer = kMaxListItems}},
                   readResult<std::vector<WorkoutTemplate>>);
}

Task<Workout> WorkoutRepository::getWorkout(std::string userId, std::int64_t templateId) {
    // The template goes into the path and the user into the query: template 42 gives
    // /api/v1/workout_templates/42/generate_workout.
    return callApi(store_,
                   ApiRequest{.path = "/api/v1/workout_templates/" + std::to_string(templateId) +
                                      "/generate_workout",
                              .query = {{"user_id", std::move(userId)}},
                              .defaultError = "Error getWorkout"},
                   readResult<Workout>);
}

// The query is forwarded as received, so the caller is responsible for the parameter names and
// values.
Task<Workout> WorkoutRepository::getWorkoutFromAttributes(QueryParameters query) {
    return callApi(store_,
                   ApiRequest{.path = "/api/v1/workout_templates/generate_workout_from_attributes",
                              .query = std::move(query),
                              .defaultError = "Error getWorkoutFromAttributes"},
                   readResult<Workout>);
}

Task<TemplateAttributes> WorkoutRepository::fetchTemplateAttributes() {
    return callApi(store_,
                   ApiRequest{.path = "/api/v1/workout_templates/attributes",
                              .defaultError = "Error fetchTemplateAttributes"},
                   readResult<TemplateAttributes>);
}

Task<std::vector<Equipment>> WorkoutRepository::fetchEquipment() {
    // Equipment is read from under the exercises path, unlike the other calls, which go to
    // workout_templates.
    return callApi(
        store_,
        ApiRequest{.path = "/api/v1/exercises/equipment", .defaultError = "Error fetchEquipment"},
        readResult<std::vector<Equipment>>);
}

}  // namespace kinora
