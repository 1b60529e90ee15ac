/*
 * Checks what the workout repository sends and how it reads the replies. A case queues a JSON
 * result on the fake server, runs one repository call to its end, then looks at the last request
 * or at the outcome. Mapped records arrive as the outcome's value; a reply that doesn't fit leaves
 * a backend error instead.
 */
#include "features/workout/data/workout_repository.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/records/sample_json.h"
#include "core/repositories/repository_fixture.h"

namespace kinora {
namespace {

using samples::Json;

class WorkoutRepositoryTest : public RepositoryTest {
protected:
    // Runs after the base constructor, so the key and base URL are already configured when the
    // repository is read.
    std::shared_ptr<IWorkoutRepository> repository = store.read(workoutRepositoryProvider);
};

TEST_F(WorkoutRepositoryTest, SendsEachOperationsPathAndQuery) {
    // The inner braces make one-element arrays, so the reply maps each attribute name to a list of
    // values, even for the number 30.
    const Json attributes{
        {"Modality", {"Strength"}}, {"Duration", {30}}, {"Area_of_body", {"Upper Body"}}};
    // The lambdas run only when the loop below calls them, which lets each reply be queued first.
    // The URLs are written out in full to pin the encoding: the space in "u 1" becomes a plus.
    const struct {
        std::function<bool()> call;  // true when the call succeeded
        Json result;
        const char* url;
    } cases[] = {
        {[&] { return run(repository->getPregeneratedWorkouts("recommended")).value.has_value(); },
         Json::array({samples::workoutTemplateJson(1)}),
         "https://api.test/api/v1/workout_templates/list?tags=recommended"},
        {[&] { return run(repository->getPregeneratedWorkouts()).value.has_value(); },
         Json::array(), "https://api.test/api/v1/workout_templates/list"},
        {[&] { return run(repository->getWorkout("u 1", 7)).value.has_value(); },
         samples::workoutJson(),
         "https://api.test/api/v1/workout_templates/7/generate_workout?user_id=u+1"},
        {[&] {
             // Parameters keep the order given here, not an alphabetical one, and brackets in
             // names are escaped: available_equipment[3] goes out as available_equipment%5B3%5D.
             return run(repository->getWorkoutFromAttributes({{"duration", "30"},
                                                              {"area_of_body", "Upper Body"},
                                                              {"modality", "Strength"},
                                                              {"user_id", "u-1"},
                                                              {"available_equipment[3]", "3"},
                                                              {"available_equipment[8]", "8"}}))
                 .value.has_value();
         },
         samples::workoutJson(),
         "https://api.test/api/v1/workout_templates/generate_workout_from_attributes?duration=30&"
         "area_of_body=Upper+Body&modality=Strength&user_id=u-1&available_equipment%5B3%5D=3&"
         "available_equipment%5B8%5D=8"},
        {[&] {
             return run(repository->getWorkoutFromAttributes({{"user_id", "u-1"}}))
                 .value.has_value();
         },
         samples::workoutJson(),
         "https://api.test/api/v1/workout_templates/generate_workout_from_attributes?user_id=u-1"},
        {[&] { return run(repository->fetchTemplateAttributes()).value.has_value(); }, attributes,
         "https://api.test/api/v1/workout_templates/attributes"},
        {[&] { return run(repository->fetchEquipment()).value.has_value(); },
         Json::array({{{"id", 3}, {"label", "Kettlebell"}}}),
         "https://api.test/api/v1/exercises/equipment"},
    };
    for (const auto& c : cases) {
        server.replyResult(c.result);
        EXPECT_TRUE(c.call()) << c.url;
        EXPECT_EQ(server.lastRequest().method, HttpMethod::get);
        EXPECT_EQ(server.lastRequest().url(), c.url);
        EXPECT_TRUE(server.lastRequest().body.empty());
    }
    // Index 1 is the second case, the call without a tag. This holds while each case makes one
    // request and the order stays.
    EXPECT_TRUE(server.requests()[1].query.empty()) << "no tags, no \"tags\" parameter";
}

TEST_F(WorkoutRepositoryTest, MapsResultsIntoRecords) {
    server.replyResult(samples::workoutJson(3));
    const auto workout = run(repository->getWorkout("u-1", 7));
    ASSERT_TRUE(workout.value);
    EXPECT_EQ(
        workout.value->workoutTemplateBody.workoutBlocks.at(0).workoutExercises.at(2).exerciseId,
        102);

    server.replyResult(
        Json::array({{{"id", 3}, {"label", "Kettlebell"}}, {{"id", 8}, {"label", "Band"}}}));
    EXPECT_EQ(
        run(repository->fetchEquipment()).value,
        (std::vector<Equipment>{{.id = 3, .label = "Kettlebell"}, {.id = 8, .label = "Band"}}));

    // An empty array is a valid answer and gives an empty list, not a missing value.
    server.replyResult(Json::array());
    EXPECT_EQ(run(repository->getPregeneratedWorkouts()).value, std::vector<WorkoutTemplate>{});
}

TEST_F(WorkoutRepositoryTest, OneBrokenExerciseFailsTheWholeWorkout) {
    Json json = samples::workoutJson(3);
    // Takes a required key from the second exercise only; the others stay intact, yet no partial
    // workout may come back.
    json["workout_template_body"]["workout_blocks"][0]["exercises"][1].erase("exercise_data");
    server.replyResult(json);
    const auto outcome = run(repository->getWorkout("u-1", 7));
    EXPECT_FALSE(outcome.value);
    // The path counts from zero, so exercises[1] is the second exercise, the one damaged above.
    EXPECT_EQ(outcome.backendError,
              R"(key "result.workout_template_body.workout_blocks[0].exercises[1].exercise_data": )"
              R"(required, but absent)");

    // Null and an object are errors where a list is expected, unlike the empty array.
    for (const Json& notAList : {Json(nullptr), Json::object()}) {
        server.replyResult(notAList);
        EXPECT_TRUE(run(repository->fetchEquipment()).backendError);
        server.replyResult(notAList);
        EXPECT_TRUE(run(repository->getPregeneratedWorkouts("x")).backendError);
    }
}

}  // namespace
}  // namespace kinora
