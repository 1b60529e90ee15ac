/*
 * Checks the assessments repository from both sides: the request it sends and the value or error
 * it makes of the answer. Each test sets the server's reply, runs one operation, then inspects the
 * outcome and often the last request. Most important are the exception for user values, where a
 * reported failure counts as an empty list, and the body shapes for submitted answers.
 */
#include "features/assessments/data/assessments_repository.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/records/sample_json.h"
#include "core/repositories/repository_fixture.h"

namespace kinora {
namespace {

using samples::Json;

class AssessmentsRepositoryTest : public RepositoryTest {
protected:
    // The base class is constructed before this member, so the store is ready when the initializer
    // reads from it.
    std::shared_ptr<IAssessmentsRepository> repository = store.read(assessmentRepositoryProvider);
};

TEST_F(AssessmentsRepositoryTest, ListsAssessmentsInTheBackendsOrder) {
    // The ids arrive as 9 and then 2, so a repository that sorted them would fail the test.
    Json second = samples::assessmentJson(2);
    second["sub_assessments"] = Json::array({samples::minimalAssessmentJson(21)});
    server.replyResult(Json::array({samples::assessmentJson(9), second}));

    const auto outcome = run(repository->getAssessments());
    ASSERT_TRUE(outcome.value) << outcome.backendError.value_or("");
    ASSERT_EQ(outcome.value->size(), 2u);
    EXPECT_EQ((*outcome.value)[0].id, 9);
    EXPECT_EQ((*outcome.value)[1].subAssessments.at(0).id, 21);

    const auto& request = server.lastRequest();
    EXPECT_EQ(request.method, HttpMethod::get);
    EXPECT_EQ(request.url(), "https://api.test/api/v1/assessments");
    EXPECT_EQ(request.header("authorization"), "Apikey key-1");
}

TEST_F(AssessmentsRepositoryTest, FetchesOneAssessmentByItsId) {
    server.replyResult(samples::assessmentJson(12));
    const auto outcome = run(repository->getAssessment(12));
    ASSERT_TRUE(outcome.value);
    EXPECT_EQ(outcome.value->label, "Toe touch 12");
    EXPECT_EQ(server.lastRequest().url(), "https://api.test/api/v1/assessments/12");

    // A single assessment must be an object; a list is refused even when it is empty.
    server.replyResult(Json::array());
    EXPECT_EQ(run(repository->getAssessment(12)).backendError,
              R"(key "result": expected an object, got a list)");
}

TEST_F(AssessmentsRepositoryTest, UserValuesSendTheUserIdUnchangedAndAreEmptyOnAReportedFailure) {
    server.replyResult(Json::array({samples::userValueJson(1, 12), samples::userValueJson(2, 3)}));
    const auto values = run(repository->getUserAssessmentsValues("u 1&admin=true"));
    ASSERT_TRUE(values.value);
    EXPECT_EQ(values.value->at(1).assessmentId, 3);
    // The recorded query holds the id as it was passed, and escaping happens only in the URL. The
    // "&" becomes "%26" there, so the id cannot add a second parameter.
    EXPECT_EQ(server.lastRequest().query, (QueryParameters{{"user_id", "u 1&admin=true"}}));
    EXPECT_EQ(server.lastRequest().url(),
              "https://api.test/api/v1/assessment_values?user_id=u+1%26admin%3Dtrue");

    // Only a failure reported in the envelope becomes an empty list, and its reason is dropped. A
    // null result or an HTTP error, tried next, still fails the call.
    server.reply(200, R"({"success": false, "error_message": "unknown user"})");
    const auto failed = run(repository->getUserAssessmentsValues("u-1"));
    ASSERT_TRUE(failed.value) << failed.backendError.value_or("");
    EXPECT_TRUE(failed.value->empty());

    server.reply(200, R"({"success": true, "result": null})");
    EXPECT_EQ(run(repository->getUserAssessmentsValues("u-1")).backendError,
              R"(key "result": expected a list, got null)");
    server.reply(503, "");
    EXPECT_EQ(run(repository->getUserAssessmentsValues("u-1")).backendError,
              "HTTP 503 Service Unavailable for GET /api/v1/assessment_values");
}

// The flag decides the shape of the body, not the presence of a right value. Without it, a right
// value is left out; with it, a missing one is written as null instead of being omitted. The
// assessment id becomes a text key, and the values stay texts.
TEST_F(AssessmentsRepositoryTest, SubmitsOneAnswerAsAListOfOneObject) {
    const struct {
        bool bilateral;
        std::optional<std::string> right;
        const char* body;
    } cases[] = {
        {false, std::nullopt, R"([{"user_id":"u-1","assessment_values":{"12":"0.4"}}])"},
        {false, "ignored", R"([{"user_id":"u-1","assessment_values":{"12":"0.4"}}])"},
        {true, "4",
         R"([{"user_id":"u-1","assessment_values":{"12":{"left_value":"0.4","right_value":"4"}}}])"},
        {true, std::nullopt,
         R"([{"user_id":"u-1","assessment_values":{"12":{"left_value":"0.4","right_value":null}}}])"},
    };
    for (const auto& c : cases) {
        server.replyResult(Json::array());
        const auto outcome =
            run(repository->submitAssessmentValue("u-1", 12, "0.4", c.right, c.bilateral));
        // Fails both when there is no value and when the value is false, since an optional holding
        // false is not equal to true.
        EXPECT_EQ(outcome.value, true);
        const auto& request = server.lastRequest();
        EXPECT_EQ(request.method, HttpMethod::post);
        EXPECT_EQ(request.url(), "https://api.test/api/v1/assessment_values");
        EXPECT_EQ(request.body, c.body);
    }

    server.reply(200, R"({"success": false, "error_message": "value out of range"})");
    EXPECT_EQ(run(repository->submitAssessmentValue("u-1", 12, "7", {}, false)).backendError,
              "Exception: value out of range");
}

}  // namespace
}  // namespace kinora
