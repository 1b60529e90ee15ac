/*
 * Fetches the exercises for a user's body segments, with the exclude_all_equipment parameter set
 * on each request, and reads the JSON result into records.
 */
#include "features/prescriptions/data/exercises_repository.h"

#include "services/api_client.h"

namespace kinora {

Task<std::vector<BodySegmentExercise>> ExercisesRepository::getUserBodySegmentExercises(
    std::string userId) {
    return callApi(
        store_,
        ApiRequest{.path = "/api/v1/body_segments/body_segment_exercises",
                   .query = {{"user_id", std::move(userId)}, {"exclude_all_equipment", "true"}},
                   .defaultError = "Error getUserBodySegmentExercise"},
        [](const nlohmann::ordered_json& result) {
            // No prescription yet is an answer, not a failure.
            if (result.is_null()) {
                return std::vector<BodySegmentExercise>{};
            }
            // Reached only with a non-null result, so the list reader does not have to handle
            // null.
            return fromJson<std::vector<BodySegmentExercise>>(result);
        });
}

}  // namespace kinora
