/*
 * Sends the two health score requests through callApi(), each with the user id as a query
 * parameter, and turns the JSON result into C++ values: a single number for the score and a list
 * of records for the flags.
 */
#include "features/health_score/data/health_score_repository.h"

#include "features/health_score/domain/user_health_score.h"
#include "services/api_client.h"

namespace kinora {

Task<std::int64_t> HealthScoreRepository::getUserHealthScore(std::string userId) {
    return callApi(store_,
                   ApiRequest{.path = "/api/v1/movement_health/score",
                              .query = {{"user_id", std::move(userId)}},
                              .defaultError = "Error getUserHealthScore"},
                   [](const nlohmann::ordered_json& result) {
                       // The score field is not marked required in its record, so its default of 0
                       // stands when the field is absent.
                       return fromJson<UserHealthScore>(result).movementHealthScore;
                   });
}

Task<std::vector<UserBodyFlag>> HealthScoreRepository::getUserBodyFlags(std::string userId) {
    return callApi(store_,
                   ApiRequest{.path = "/api/v1/body_segments/user_body_flags",
                              .query = {{"user_id", std::move(userId)}},
                              .defaultError = "Error getUserBodyFlags"},
                   readResult<std::vector<UserBodyFlag>>);
}

}  // namespace kinora
