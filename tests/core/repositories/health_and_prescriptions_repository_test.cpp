/*
 * Checks the health score and exercises repositories, mainly how each treats missing, null and
 * malformed results. The tests set a reply, run one operation and compare the outcome; several
 * also check the full request URL. The same null is handled differently by operation: it fails the
 * score call but means an empty list of prescribed exercises.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/records/sample_json.h"
#include "core/repositories/repository_fixture.h"
#include "features/health_score/data/health_score_repository.h"
#include "features/prescriptions/data/exercises_repository.h"

namespace kinora {
namespace {

using samples::Json;

class HealthScoreRepositoryTest : public RepositoryTest {
protected:
    std::shared_ptr<IHealthScoreRepository> repository = store.read(healthScoreRepositoryProvider);
};

// Within the result object, a missing or null score counts as 0. The result itself must be an
// object, so a list or null fails the call, and so does a score with a fraction.
TEST_F(HealthScoreRepositoryTest, ReadsTheScoreWithZeroWhenItIsMissing) {
    const struct {
        Json result;
        std::optional<std::int64_t> score;  // nullopt: the call fails
    } cases[] = {
        {Json{{"movement_health_score", 72}}, 72},
        {Json::object(), 0},
        {Json{{"movement_health_score", nullptr}}, 0},
        {Json{{"movement_health_score", 72.5}}, std::nullopt},
        {Json::array(), std::nullopt},
        {Json(nullptr), std::nullopt},
    };
    for (const auto& c : cases) {
        server.replyResult(c.result);
        const auto outcome = run(repository->getUserHealthScore("u 1"));
        EXPECT_EQ(outcome.value, c.score) << c.result.dump();
        // Tests presence and not the number: an expected score of 0 still demands that there is no
        // error.
        EXPECT_EQ(outcome.backendError.has_value(), !c.score) << c.result.dump();
        EXPECT_EQ(server.lastRequest().url(),
                  "https://api.test/api/v1/movement_health/score?user_id=u+1");
    }
}

TEST_F(HealthScoreRepositoryTest, ReadsTheFlagsInOrderAndFailsOnAnyBrokenOne) {
    const Json red{{"body_segment_id", 1}, {"status", "RED"}, {"label", "Hips"}};
    // The status is kept as the text that was sent, so a value such as "BLUE" reads without error.
    const Json odd{{"body_segment_id", 2}, {"status", "BLUE"}, {"label", "Neck"}};
    server.replyResult(Json::array({red, odd}));
    const auto flags = run(repository->getUserBodyFlags("u-1"));
    ASSERT_TRUE(flags.value);
    EXPECT_EQ(flags.value->at(1).status, "BLUE");
    EXPECT_EQ(server.lastRequest().url(),
              "https://api.test/api/v1/body_segments/user_body_flags?user_id=u-1");

    server.replyResult(Json::array());
    // An empty list is a successful outcome that holds no flags, which differs from an outcome
    // without a value.
    EXPECT_EQ(run(repository->getUserBodyFlags("u-1")).value, std::vector<UserBodyFlag>{});

    // The first flag is good, but one broken flag fails the whole call instead of being skipped.
    server.replyResult(Json::array({red, Json{{"body_segment_id", 2}, {"status", "RED"}}}));
    EXPECT_EQ(run(repository->getUserBodyFlags("u-1")).backendError,
              R"(key "result[1].label": required, but absent)");
}

class ExercisesRepositoryTest : public RepositoryTest {
protected:
    std::shared_ptr<IExercisesRepository> repository = store.read(exercisesRepositoryProvider);
};

TEST_F(ExercisesRepositoryTest, AsksWithoutEquipmentAndReadsNullAsNoPrescription) {
    server.replyResult(nullptr);
    const auto none = run(repository->getUserBodySegmentExercises("u-1"));
    ASSERT_TRUE(none.value) << none.backendError.value_or("");
    EXPECT_TRUE(none.value->empty());
    EXPECT_EQ(server.lastRequest().url(),
              "https://api.test/api/v1/body_segments/body_segment_exercises?user_id=u-1&"
              "exclude_all_equipment=true");

    // Neither the exercise list nor the label is required here: the first segment lacks the list
    // and reads it as empty, and the second lacks the label, which would fail a body flag.
    const Json segments =
        Json::array({{{"body_segment_id", 1}, {"status", "GREEN"}, {"label", "Hips"}},
                     {{"body_segment_id", 2},
                      {"status", "RED"},
                      {"prescribed_execises",
                       {samples::prescribedExerciseJson(5), samples::prescribedExerciseJson(6)}}}});
    server.replyResult(segments);
    const auto read = run(repository->getUserBodySegmentExercises("u-1"));
    ASSERT_TRUE(read.value);
    ASSERT_EQ(read.value->size(), 2u);
    EXPECT_TRUE(read.value->at(0).prescribedExecises.empty());
    EXPECT_EQ(read.value->at(1).prescribedExecises.at(1).id, 6);

    // Edits a copy, leaving the valid segments as they were.
    Json broken = segments;
    // A required key set to null is reported as null and not as absent, so the two mistakes can be
    // told apart.
    broken[1]["prescribed_execises"][0]["is_bilateral"] = nullptr;
    server.replyResult(broken);
    EXPECT_EQ(run(repository->getUserBodySegmentExercises("u-1")).backendError,
              R"(key "result[1].prescribed_execises[0].is_bilateral": required, but null)");
}

}  // namespace
}  // namespace kinora
