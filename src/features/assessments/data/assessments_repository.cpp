/*
 * Turns each repository call into one ApiRequest and hands it to callApi together with a function
 * that converts the answer. The methods are plain functions that return callApi's task, so the
 * request, including the JSON text from submissionBody(), is complete before they return. Failure
 * is handled per call: reading the user's values supplies an empty list as fallback, while the
 * other requests carry a default error text.
 */
#include "features/assessments/data/assessments_repository.h"

#include <nlohmann/json.hpp>

#include "services/api_client.h"

namespace kinora {

Task<std::vector<Assessment>> AssessmentsRepository::getAssessments() {
    return callApi(
        store_,
        ApiRequest{.path = "/api/v1/assessments",
                   .defaultError = "Error getAssessments",
                   .lists = {.outer = kMaxListItems}},
        readResult<std::vector<Assessment>>);
}

// The id becomes the last path segment: 7 gives "/api/v1/assessments/7".
Task<Assessment> AssessmentsRepository::getAssessment(std::int64_t id) {
    return callApi(store_,
                   ApiRequest{.path = "/api/v1/assessments/" + std::to_string(id),
                              .defaultError = "Error getAssessment"},
                   readResult<Assessment>);
}

// The fallback is built with std::in_place so that the optional holds an empty list; a
// default-constructed optional would hold nothing at all.
Task<std::vector<UserAssessmentValue>> AssessmentsRepository::getUserAssessmentsValues(
    std::string userId) {
    // A reported failure means "no values": the list shows every assessment as not done.
    return callApi(
        store_,
        // The user's history: as long as the answer's size allows.
        ApiRequest{.path = "/api/v1/assessment_values",
                   .query = {{"user_id", std::move(userId)}},
                   .lists = {.outer = kNoItemLimit}},
        readResult<std::vector<UserAssessmentValue>>,
        std::optional<std::vector<UserAssessmentValue>>(std::in_place));
}

Task<bool> AssessmentsRepository::submitAssessmentValue(std::string userId,
                                                        std::int64_t assessmentId,
                                                        std::string value,
                                                        std::optional<std::string> rightValue,
                                                        bool isBilateral) {
    // The answer's content is not examined: the converter returns true for whatever JSON it is
    // given.
    return callApi(
        store_,
        ApiRequest{.method = HttpMethod::post,
                   .path = "/api/v1/assessment_values",
                   .body = submissionBody(userId, assessmentId, value, rightValue, isBilateral),
                   .defaultError = "Error submitAssessmentValue "},
        [](const nlohmann::ordered_json&) { return true; });
}

// For user "u1", assessment 7 and value "3" the result is
// [{"user_id":"u1","assessment_values":{"7":"3"}}]. With isBilateral and a right value of "4", the
// entry for "7" becomes {"left_value":"3","right_value":"4"}. A right value passed without
// isBilateral is ignored. ordered_json keeps the keys in insertion order.
std::string AssessmentsRepository::submissionBody(const std::string& userId,
                                                  std::int64_t assessmentId,
                                                  const std::string& value,
                                                  const std::optional<std::string>& rightValue,
                                                  bool isBilateral) {
    using Json = nlohmann::ordered_json;
    Json answer;
    if (isBilateral) {
        // A missing right value is written as an explicit null, so both keys are present in every
        // bilateral answer.
        answer = Json{{"left_value", value},
                      {"right_value", rightValue ? Json(*rightValue) : Json(nullptr)}};
    } else {
        answer = value;
    }
    Json values = Json::object();
    values[std::to_string(assessmentId)] = std::move(answer);
    Json submission = Json::object();
    submission["user_id"] = userId;
    submission["assessment_values"] = std::move(values);
    // The backend takes a list, hence the array around the single object. dump() throws if a text
    // is not valid UTF-8, and the exception leaves submitAssessmentValue() before a task is
    // returned.
    return Json::array({std::move(submission)}).dump();
}

}  // namespace kinora
