/*
 * Checks how a backend call becomes a request and how its answer becomes either a value or a
 * BackendError with an exact text. The first tests call the URL and error-text functions directly.
 * The others go through the repositories: the fake server is given an answer or a transport
 * failure, an operation is run to its end, and then the outcome or the recorded requests are
 * examined. The server and its list of requests last for a whole test, so a test with several
 * cases has to prepare the answer before each call and count requests cumulatively.
 */
#include "services/api_client.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/records/sample_json.h"
#include "core/repositories/repository_fixture.h"
#include "features/assessments/data/assessments_repository.h"
#include "features/health_score/data/health_score_repository.h"
#include "features/prescriptions/data/exercises_repository.h"
#include "features/workout/data/workout_repository.h"
#include "ports/http_client.h"

namespace kinora {
namespace {

using samples::Json;

// Pairs keep the order in which they are given, so b stays before a. A blank becomes "+", which is
// why a real plus has to be written as %2B, and "&" or "=" inside a value is escaped so that it
// cannot start another parameter. Text is escaped byte by byte: the two UTF-8 bytes of é give
// %C3%A9.
TEST(HttpQuery, EncodesKeysAndValuesInOrder) {
    const struct {
        QueryParameters query;
        const char* encoded;
    } cases[] = {
        {{}, ""},
        {{{"b", "1"}, {"a", "2"}}, "b=1&a=2"},
        {{{"user_id", "u 1&admin=true"}}, "user_id=u+1%26admin%3Dtrue"},
        {{{"available_equipment[3]", "3"}}, "available_equipment%5B3%5D=3"},
        {{{"q", "a+b/c?d#e%"}}, "q=a%2Bb%2Fc%3Fd%23e%25"},
        {{{"name", "Jos\xC3\xA9"}}, "name=Jos%C3%A9"},
        {{{"safe", "AZaz09-._~"}}, "safe=AZaz09-._~"},
        {{{"empty", ""}}, "empty="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeQuery(c.query), c.encoded);
    }
}

TEST(HttpQuery, RequestUrlJoinsBaseAndPathAndAddsTheQueryOnlyWhenThereIsOne) {
    EXPECT_EQ(requestUrl("https://api.test", "/api/v1/assessments"),
              "https://api.test/api/v1/assessments");
    // A slash at the end of the base and the one that begins the path are merged into one. A path
    // that is part of the base, as in the next check, is kept.
    EXPECT_EQ(requestUrl("https://api.test/", "/api/v1/x", {{"a", "b c"}}),
              "https://api.test/api/v1/x?a=b+c");
    EXPECT_EQ(requestUrl("https://api.test/base", "/api/v1/x"), "https://api.test/base/api/v1/x");
}

// The reason after the number is the one passed in, else the standard one for the status. For 599
// there is neither, and the text goes straight from the number to "for".
TEST(HttpErrorText, DescribesTheStatusAndTheRequest) {
    EXPECT_STREQ(HttpError::forStatus(HttpMethod::get, "/api/v1/a", 404).what(),
                 "HTTP 404 Not Found for GET /api/v1/a");
    EXPECT_STREQ(HttpError::forStatus(HttpMethod::post, "/api/v1/a", 418, "I'm a teapot").what(),
                 "HTTP 418 I'm a teapot for POST /api/v1/a");
    EXPECT_STREQ(HttpError::forStatus(HttpMethod::get, "/x", 599).what(), "HTTP 599 for GET /x");
    EXPECT_EQ(HttpError::forStatus(HttpMethod::get, "/x", 503).status(), 503);
}

// ---- the calling convention, seen through one operation ----

struct AnswerCase {
    const char* name;
    int status;
    std::string body;
    // When this is set, no HTTP answer exists at all, and the status and body of the case are not
    // used.
    std::optional<std::string> transportProblem;
    std::string message;  // of the BackendError; a trailing '*' matches any rest
};

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ApiCallConvention : public RepositoryTest {};

TEST_F(ApiCallConvention, EveryFailureBecomesOneBackendErrorCarryingItsText) {
    // Used as the body of the 404 case: a well-formed success envelope must not count when the
    // status already says that the call failed.
    const Json goodEnvelope{{"success", true}, {"result", Json::array()}};
    // The second record of a list gets an id of 2.0. It equals a whole number but is written as a
    // real one, so it is refused, and the message has to name its place, result[1].id.
    Json realId = samples::assessmentJson(2);
    realId["id"] = 2.0;
    // clang-format off
    const AnswerCase cases[] = {
        {"reported without reason", 200, R"({"success": false})", {},
         "Exception: Error getAssessments"},
        {"reported with null reason", 200, R"({"success": false, "error_message": null})", {},
         "Exception: Error getAssessments"},
        {"reported with a reason", 200, R"({"success": false, "error_message": "Quota used"})", {},
         "Exception: Quota used"},
        {"not found", 404, goodEnvelope.dump(), {},
         "HTTP 404 Not Found for GET /api/v1/assessments"},
        {"server error", 500, "<html>boom</html>", {},
         "HTTP 500 Internal Server Error for GET /api/v1/assessments"},
        {"no answer", 0, "", "connection refused",
         "connection refused for GET /api/v1/assessments"},
        {"not JSON", 200, "<html>", {}, "the answer is not readable JSON (invalid JSON at byte 1: syntax error*"},
        {"nested too deeply", 200,
         R"({"success": true, "result": )" + std::string(60'000, '[') + std::string(60'000, ']') + "}", {},
         "the answer is not readable JSON (invalid JSON at byte 156: arrays and objects are nested "
         "deeper than 128 levels)"},
        {"not an envelope", 200, "[]", {}, "expected a response envelope (an object), got a list"},
        {"success missing", 200, R"({"result": []})", {}, R"(key "success": required, but absent)"},
        {"success a string", 200, R"({"success": "true", "result": []})", {},
         R"(key "success": expected a boolean, got a string)"},
        {"reason not a text", 200, R"({"success": false, "error_message": 42})", {},
         R"(key "error_message": expected a string, got an integer)"},
        {"result null", 200, R"({"success": true, "result": null})", {},
         R"(key "result": expected a list, got null)"},
        {"record malformed", 200,
         Json{{"success", true}, {"result", {samples::assessmentJson(1), realId}}}.dump(), {},
         R"(key "result[1].id": expected an integer, got a real number)"},
    };
    // clang-format on
    auto& repository = *store.read(assessmentRepositoryProvider);
    // In the case nested too deeply, the byte in the message can be worked out. The text before
    // the brackets has 28 bytes and its object is level 1, so the 128th bracket opens level 129,
    // at byte 28 + 128 = 156.
    for (const AnswerCase& c : cases) {
        if (c.transportProblem) {
            server.failTransport(*c.transportProblem);
        } else {
            server.reply(c.status, c.body);
        }
        const auto outcome = run(repository.getAssessments());
        // Stops the test if the failure arrived as anything but a BackendError, since the lines
        // below dereference it. The text of the other error is printed to show what came instead.
        ASSERT_TRUE(outcome.backendError) << c.name << ": " << outcome.otherError.value_or("");
        if (c.message.back() == '*') {
            // rfind with position 0 can match only at the very start, so this compares the
            // beginning of the text with the message without its star.
            EXPECT_EQ(outcome.backendError->rfind(c.message.substr(0, c.message.size() - 1), 0), 0u)
                << c.name << ": " << *outcome.backendError;
        } else {
            EXPECT_EQ(*outcome.backendError, c.message) << c.name;
        }
    }
}

TEST_F(ApiCallConvention, AnswersBeyondTheirLimitsAreRefusedBeforeTheyAreRead) {
    const auto assessments = store.read(assessmentRepositoryProvider);
    const auto workouts = store.read(workoutRepositoryProvider);
    const auto exercises = store.read(exercisesRepositoryProvider);
    auto copies = [](std::size_t count, const Json& item) { return Json(std::vector<Json>(count, item)); };
    // Blanks after the closing brace are still valid JSON, so the body can be brought to an exact
    // size without changing its content. The size has to be at least that of the body, 31 bytes,
    // or the unsigned subtraction would wrap around.
    auto padded = [](std::size_t size) {
        std::string body = R"({"success": true, "result": []})";
        return body + std::string(size - body.size(), ' ');
    };
    Json manyCues = samples::assessmentJson(1);
    manyCues["cues"] = copies(kMaxShortListItems + 1, "Breathe");
    // One exercise more than a block may have. The case with exactly 100 uses the same sample, so
    // the limit is checked on both sides.
    Json longBlock = samples::workoutJson(static_cast<int>(kMaxShortListItems + 1));
    Json segment{{"body_segment_id", 1}, {"status", "RED"}, {"label", "Neck"},
                 {"prescribed_execises", Json::array()}};

    const struct {
        const char* name;
        std::string body;
        // The operations return different types, so each case wraps its call and hands back just
        // the error text. That lets one table cover three repositories.
        std::function<std::optional<std::string>()> call;
        std::optional<std::string> error;  // of the BackendError; none: the answer reads
    } cases[] = {
        {"bytes at the limit", padded(kMaxBackendAnswerBytes),
         [&] { return run(assessments->getAssessments()).backendError; }, std::nullopt},
        {"one byte more", padded(kMaxBackendAnswerBytes + 1),
         [&] { return run(assessments->getAssessments()).backendError; },
         "the answer is not readable JSON (invalid JSON at byte 0: the text has 2097153 bytes; at "
         "most 2097152 are accepted)"},
        {"501 assessments",
         Json{{"success", true}, {"result", copies(kMaxListItems + 1, samples::assessmentJson(1))}}.dump(),
         [&] { return run(assessments->getAssessments()).backendError; },
         R"(key "result": expected a list of at most 500 items, got 501)"},
        {"an assessment with 101 cues", Json{{"success", true}, {"result", {manyCues}}}.dump(),
         [&] { return run(assessments->getAssessments()).backendError; },
         R"(key "result[0].cues": expected a list of at most 100 items, got 101)"},
        {"a block of 101 exercises", Json{{"success", true}, {"result", longBlock}}.dump(),
         [&] { return run(workouts->getWorkout("u-1", 7)).backendError; },
         R"(key "result.workout_template_body.workout_blocks[0].exercises": expected a list of at )"
         "most 100 items, got 101"},
        {"a block of 100 exercises",
         Json{{"success", true}, {"result", samples::workoutJson(static_cast<int>(kMaxShortListItems))}}.dump(),
         [&] { return run(workouts->getWorkout("u-1", 7)).backendError; }, std::nullopt},
        {"101 body segments", Json{{"success", true}, {"result", copies(kMaxShortListItems + 1, segment)}}.dump(),
         [&] { return run(exercises->getUserBodySegmentExercises("u-1")).backendError; },
         R"(key "result": expected a list of at most 100 items, got 101)"},
    };
    for (const auto& c : cases) {
        // The status is 200 for every case, so a refusal can come only from the size or the
        // content of the body.
        server.reply(200, c.body);
        const std::optional<std::string> error = c.call();
        // Compares two optionals: a case without an expected error passes only if the call reports
        // none.
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST_F(ApiCallConvention, EachOperationHasItsOwnDefaultFailureText) {
    const auto assessments = store.read(assessmentRepositoryProvider);
    const auto healthScore = store.read(healthScoreRepositoryProvider);
    const auto workouts = store.read(workoutRepositoryProvider);
    const auto exercises = store.read(exercisesRepositoryProvider);
    // Generic because every operation returns its own type of task. The task is moved into run(),
    // which carries it to its end.
    auto messageOf = [this](auto task) { return run(std::move(task)).backendError; };

    // The texts are compared exactly, so the blank at the end of the text for
    // submitAssessmentValue and the singular in "getUserBodySegmentExercise" count as well.
    const std::vector<std::pair<std::function<std::optional<std::string>()>, std::string>> cases = {
        {[&] { return messageOf(assessments->getAssessments()); }, "Error getAssessments"},
        {[&] { return messageOf(assessments->getAssessment(3)); }, "Error getAssessment"},
        {[&] { return messageOf(assessments->submitAssessmentValue("u-1", 3, "1", {}, false)); },
         "Error submitAssessmentValue "},
        {[&] { return messageOf(healthScore->getUserHealthScore("u-1")); },
         "Error getUserHealthScore"},
        {[&] { return messageOf(healthScore->getUserBodyFlags("u-1")); }, "Error getUserBodyFlags"},
        {[&] { return messageOf(exercises->getUserBodySegmentExercises("u-1")); },
         "Error getUserBodySegmentExercise"},
        {[&] { return messageOf(workouts->getWorkout("u-1", 7)); }, "Error getWorkout"},
        {[&] {
             return messageOf(workouts->getWorkoutFromAttributes({{"user_id", "u-1"}}));
         },
         "Error getWorkoutFromAttributes"},
        {[&] { return messageOf(workouts->fetchTemplateAttributes()); },
         "Error fetchTemplateAttributes"},
        {[&] { return messageOf(workouts->fetchEquipment()); }, "Error fetchEquipment"},
        {[&] { return messageOf(workouts->getPregeneratedWorkouts()); },
         "Error getPregeneratedWorkouts"},
    };
    for (const auto& [call, text] : cases) {
        // An answer without error_message is what brings out the default text; a reason sent by
        // the server would take its place and hide which operation failed.
        server.reply(200, R"({"success": false})");
        EXPECT_EQ(call(), "Exception: " + text);
    }
}

TEST_F(ApiCallConvention, EachCallUsesTheConfigurationCurrentWhenItStarts) {
    // Fetched once and kept over the change of configuration, so the second call shows that the
    // repository does not hold on to the old key or address.
    auto repository = store.read(assessmentRepositoryProvider);
    server.replyResult(Json::array());
    ASSERT_TRUE(run(repository->getAssessments()).value);
    // Since no client outlives its call, the next call has to build one, and that is when it picks
    // up the current configuration.
    EXPECT_FALSE(store.exists(apiClientProvider)) << "the client is let go after the call";

    configure("key-2", "https://other.test/");
    server.replyResult(Json::array());
    ASSERT_TRUE(run(repository->getAssessments()).value);

    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0].header("authorization"), "Apikey key-1");
    EXPECT_EQ(server.requests()[0].url(), "https://api.test/api/v1/assessments");
    EXPECT_EQ(server.requests()[1].header("authorization"), "Apikey key-2");
    // The new base ends in a slash, yet the address has a single one before "api".
    EXPECT_EQ(server.requests()[1].url(), "https://other.test/api/v1/assessments");
    EXPECT_EQ(server.requests()[1].config.headers.size(), 1u) << "no other default header";
    // The size limit travels with the request, so the HTTP client knows it before a body arrives.
    EXPECT_EQ(server.requests()[1].config.maxBodyBytes, kMaxBackendAnswerBytes);
}

TEST_F(ApiCallConvention, PlainHttpGoesOnlyToThisDeviceUnlessTheHostAllowsIt) {
    const struct {
        const char* baseUrl;
        bool allowed;
        // Tells whether a request may reach the HTTP client. It is true for https, for this device
        // and, when allowed is set, for any host in the table.
        bool sent;
    } cases[] = {
        {"http://127.0.0.1:8787", false, true},
        {"http://127.10.0.3/base/", false, true},
        {"http://localhost:8787", false, true},
        {"HTTP://LocalHost", false, true},
        {"http://[::1]:8787/", false, true},
        {"http://user@127.0.0.1/", false, true},
        {"https://api.test", false, true},
        {"http://api.test", false, false},
        {"Http://api.test", false, false},
        {"http://192.168.1.5:8787", false, false},
        {"http://[::2]", false, false},
        {"http://127.0.0.1.api.test", false, false},
        {"http://localhost.api.test", false, false},
        {"http://127.0.0.1:80@api.test/", false, false},
        {"http://localhost@api.test", false, false},
        {"http://0127.0.0.1", false, false},
        {"http://127.1", false, false},
        {"http://api.test", true, true},
        {"http://192.168.1.5:8787", true, true},
    };
    auto repository = store.read(assessmentRepositoryProvider);
    // A running total, as the recorded requests add up over the cases. A refused call has to leave
    // it unchanged, which shows that it was stopped before the HTTP client.
    std::size_t sent = 0;
    for (const auto& c : cases) {
        configure("key-1", c.baseUrl);
        // Set in every round, also to false, so the permission of one case does not reach into the
        // next.
        store.notifier(cleartextPermissionProvider).allow(c.allowed);
        // Prepared only when a request is expected, because a refused call would never use the
        // answer up.
        if (c.sent) {
            server.replyResult(Json::array());
        }
        const auto outcome = run(repository->getAssessments());
        if (c.sent) {
            EXPECT_TRUE(outcome.value) << c.baseUrl << ": " << outcome.backendError.value_or("");
            ++sent;
        } else {
            EXPECT_EQ(outcome.backendError,
                      "plain HTTP to another machine is refused (use https) for GET /api/v1/assessments")
                << c.baseUrl;
        }
        EXPECT_EQ(server.requests().size(), sent) << c.baseUrl;
    }
}

TEST_F(ApiCallConvention, DroppingTheCallCancelsTheRequest) {
    auto repository = store.read(workoutRepositoryProvider);
    bool delivered = false;
    // Success and failure set the same flag, so the last check rules out both kinds of late
    // delivery.
    auto handle = start(
        repository->fetchEquipment(), [&](auto) { delivered = true; },
        [&](std::exception_ptr) { delivered = true; });
    // Lets the call go as far as sending its request, so that there is something to cancel. No
    // answer was prepared, so it stays open.
    loop.runPending();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(server.lastRequest().cancelled);

    handle.cancel();
    // Checked before the loop runs again: cancelling the handle has to reach the request at once
    // and not with some later event.
    EXPECT_TRUE(server.lastRequest().cancelled);
    loop.runPending();
    EXPECT_FALSE(delivered);
}

// Uses a bare store without the fixture, so nothing has installed an HTTP client. The problem has
// to arrive as the usual BackendError, naming the request like any other failure of the
// connection.
TEST(ApiClientWithoutHttpClient, FailsWithABackendErrorInsteadOfCrashing) {
    VirtualEventLoop loop;
    Store store{loop};
    auto outcome =
        fakes::runToEnd(loop, store.read(assessmentRepositoryProvider)->getAssessments());
    EXPECT_EQ(outcome.backendError, "no HTTP client is installed for GET /api/v1/assessments");
}

}  // namespace
}  // namespace kinora
