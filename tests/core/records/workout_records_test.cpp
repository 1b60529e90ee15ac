/*
 * Checks how workout records are read from JSON and written back: which keys are required, which
 * fall back to defaults, and which value types are refused. The tests build or edit a JSON
 * document, read it with fromJson, and compare either the resulting record or the text of the
 * JsonReadError. Error texts are compared whole, so they also pin the path notation, with dots
 * between keys and zero-based list indexes in brackets. Several tests write the record again with
 * toJson and expect the second reading to be equal.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/json/json_read_error.h"
#include "core/record/json_read.h"
#include "core/record/json_write.h"
#include "core/record/value_hash.h"
#include "core/records/sample_json.h"
#include "features/workout/domain/template_attributes.h"
#include "features/workout/domain/workout.h"
#include "features/workout/domain/workout_question.h"
#include "features/workout/domain/workout_template.h"

namespace kinora {
namespace {

using samples::Json;

// Turns a failed read into its error text so that a test can compare it with EXPECT_EQ. A read
// that succeeds returns a fixed phrase, which makes that comparison fail with a readable message.
// Exceptions of other types are not caught here and reach the test framework.
template <class T>
std::string readFailure(const Json& json) {
    try {
        (void)fromJson<T>(json);
    } catch (const JsonReadError& error) {
        // The text is copied into the returned string before the exception that owns it is
        // destroyed.
        return error.what();
    }
    return "(read without error)";
}

// Pairs a value sent under "exercise_id" with the id expected from it. A failed read has to stay
// distinct from the id 0, because 0 is what text that holds no usable number gives.
struct ExerciseIdCase {
    Json sent;
    std::optional<std::int64_t> read;  // nullopt: the reading fails
};

TEST(WorkoutExerciseRecord, ExerciseIdAcceptsNumbersAndTextsAndIsWrittenAsText) {
    // Numbers lose their fraction, so 42.7 gives 42. Text may have spaces around it and may be
    // hexadecimal: "0x2A" is 2 * 16 + 10 = 42. Text is taken whole or not at all, so "4x2" gives 0
    // and not 4, and twenty nines, too large for 64 bits, give 0 instead of the largest value.
    const ExerciseIdCase cases[] = {
        {Json(42), 42},
        {Json("42"), 42},
        {Json(42.7), 42},
        {Json(" -7 "), -7},
        {Json("0x2A"), 42},
        {Json("4x2"), 0},
        {Json(""), 0},
        {Json("99999999999999999999"), 0},
        {Json(nullptr), std::nullopt},
        {Json(true), std::nullopt},
    };
    for (const ExerciseIdCase& c : cases) {
        Json json = samples::workoutExerciseJson(1);
        json["exercise_id"] = c.sent;
        // This tests whether an id is expected, not whether it is nonzero, so the cases that
        // expect 0 take this branch too.
        if (c.read) {
            const WorkoutExercise exercise = fromJson<WorkoutExercise>(json);
            EXPECT_EQ(exercise.exerciseId, *c.read) << c.sent.dump();
            // The id is written as plain decimal text whatever was sent: 42.7 and "0x2A" both come
            // back as "42", and "4x2" as "0".
            EXPECT_EQ(toJson(exercise)["exercise_id"], Json(std::to_string(*c.read)));
            EXPECT_EQ(fromJson<WorkoutExercise>(toJson(exercise)), exercise);
        } else {
            EXPECT_THROW((void)fromJson<WorkoutExercise>(json), JsonReadError) << c.sent.dump();
        }
    }
}

TEST(WorkoutExerciseRecord, BlockNameIsAbsentUnlessSentAndExerciseDataIsRequired) {
    Json json = samples::workoutExerciseJson(1);
    EXPECT_FALSE(fromJson<WorkoutExercise>(json).blockName.has_value());
    json["block_name"] = "Warm-up";
    EXPECT_EQ(fromJson<WorkoutExercise>(json).blockName, "Warm-up");
    // Erased last, because the document cannot be read as a WorkoutExercise from here on.
    json.erase("exercise_data");
    EXPECT_EQ(readFailure<WorkoutExercise>(json), R"(key "exercise_data": required, but absent)");
}

// Every key of ExerciseData may be missing, in contrast to "exercise_data" itself, which its
// parent requires. getExerciseCues returns the label texts in the order of the cues.
TEST(ExerciseDataRecord, AnEmptyObjectReadsWithDefaultsAndCuesListTheirLabels) {
    const ExerciseData empty = fromJson<ExerciseData>(Json::object());
    EXPECT_EQ(empty, ExerciseData{});
    EXPECT_TRUE(getExerciseCues(empty).empty());

    const ExerciseData data =
        fromJson<ExerciseData>(samples::workoutExerciseJson(5)["exercise_data"]);
    EXPECT_EQ(getExerciseCues(data), (std::vector<std::string>{"Knees out", "Chest up"}));
    EXPECT_EQ(data.exerciseEquipment, (std::vector<Equipment>{{.id = 3, .label = "Kettlebell"}}));
    EXPECT_EQ(data.exerciseCues[0].exerciseId, 5);

    // The sample cue is valid until its exercise id becomes text, so the error can come only from
    // that type.
    Json textCueExercise = samples::cueJson(1, 5, "Breathe");
    textCueExercise["exercise_id"] = "5";
    EXPECT_EQ(readFailure<ExerciseCue>(textCueExercise),
              R"(key "exercise_id": expected an integer, got a string)")
        << "only WorkoutExercise converts a text exercise id";
}

// The stored type decides, not the value: 10.0 is refused although it has no fraction. One bad
// number deep in the tree fails the outermost read, and the path leads to the second exercise of
// the first block.
TEST(WorkoutRecord, ARealWhereAnIntegerBelongsFailsTheWholeWorkout) {
    Json json = samples::workoutJson();
    json["workout_template_body"]["workout_blocks"][0]["exercises"][1]["reps"] = 10.0;
    EXPECT_EQ(readFailure<Workout>(json),
              R"(key "workout_template_body.workout_blocks[0].exercises[1].reps": expected an )"
              R"(integer, got a real number)");
}

TEST(WorkoutRecord, BlockAndBodyDefaults) {
    Json json = samples::workoutJson();
    // A reference is needed here, since edits to a copy would leave the document unchanged.
    Json& block = json["workout_template_body"]["workout_blocks"][0];
    block.erase("exercises");
    // Null has the same effect as a missing key for this text: it reads as empty.
    block["block_description"] = nullptr;
    json["workout_template_body"].erase("required_equipment_labels");
    const Workout workout = fromJson<Workout>(json);
    const WorkoutBlock& read = workout.workoutTemplateBody.workoutBlocks.at(0);
    EXPECT_TRUE(read.workoutExercises.empty());
    EXPECT_EQ(read.blockDescription, "");
    EXPECT_EQ(read.numberOfRepetitions, 3);
    EXPECT_TRUE(workout.workoutTemplateBody.requiredEquipmentLabels.empty());

    json["workout_template_body"].erase("workout_modality");
    EXPECT_EQ(readFailure<Workout>(json),
              R"(key "workout_template_body.workout_modality": required, but absent)");
}

TEST(WorkoutRecord, EqualityFollowsExerciseOrderAndAWrittenWorkoutReadsBackEqual) {
    const Workout a = fromJson<Workout>(samples::workoutJson(3));
    EXPECT_EQ(a, fromJson<Workout>(samples::workoutJson(3)));
    // Both records come from separate reads, so the hash must depend on the contents and not on
    // the object's identity.
    EXPECT_EQ(hashOf(a), hashOf(fromJson<Workout>(samples::workoutJson(3))));

    Json swapped = samples::workoutJson(3);
    auto& exercises = swapped["workout_template_body"]["workout_blocks"][0]["exercises"];
    // Swapping the first and third exercise keeps the same set of exercises, so only their order
    // can make the workouts differ.
    std::swap(exercises[0], exercises[2]);
    EXPECT_NE(fromJson<Workout>(swapped), a);

    const Json written = toJson(a);
    // Json keeps keys in the order they were written, so the first one shows where the writer
    // starts a block.
    EXPECT_EQ(written["workout_template_body"]["workout_blocks"][0].begin().key(), "exercises");
    EXPECT_EQ(fromJson<Workout>(written), a);
}

// Covers null for three keys and absence for two others; both lead to the field's default.
TEST(WorkoutTemplateRecord, OptionalKeysDefaultAndCategoriesNeedANameOnly) {
    Json json = samples::workoutTemplateJson(7);
    for (const char* key : {"link_to_image", "area_of_body", "description"}) {
        json[key] = nullptr;
    }
    json.erase("equipment_needed");
    json.erase("tags");
    // Fields not named in the expected value keep their defaults, so the comparison also covers
    // the keys that were nulled or erased.
    EXPECT_EQ(fromJson<WorkoutTemplate>(json), (WorkoutTemplate{.id = 7,
                                                                .name = "Hip opener",
                                                                .numExercises = 6,
                                                                .modality = "Mobility",
                                                                .duration = 15}));

    const Json hostCategory{{"name", "Quick"}, {"tags", {"quick", "desk-break"}}};
    EXPECT_EQ(fromJson<WorkoutCategory>(hostCategory),
              (WorkoutCategory{.name = "Quick", .tags = {"quick", "desk-break"}}));
    EXPECT_EQ(readFailure<WorkoutCategory>(Json{{"tags", {"quick"}}}),
              R"(key "name": required, but absent)");
}

TEST(TemplateAttributesRecord, ReadsTheCapitalisedListsStrictly) {
    const Json json{{"Modality", {"Strength", "Mobility"}},
                    {"Duration", {15, 30, 45}},
                    {"Area_of_body", {"Upper Body"}}};
    const TemplateAttributes attributes = fromJson<TemplateAttributes>(json);
    EXPECT_EQ(attributes.duration, (std::vector<std::int64_t>{15, 30, 45}));
    EXPECT_EQ(fromJson<TemplateAttributes>(toJson(attributes)), attributes);

    // Empty lists are accepted although missing ones are not. Json::array() is spelled out because
    // empty braces would make null.
    const Json empty{
        {"Modality", Json::array()}, {"Duration", Json::array()}, {"Area_of_body", Json::array()}};
    EXPECT_EQ(fromJson<TemplateAttributes>(empty), TemplateAttributes{});

    // Key names are case-sensitive: a list under "duration" does not stand in for "Duration", and
    // the error reports the missing key.
    Json lowerCase = json;
    lowerCase.erase("Duration");
    lowerCase["duration"] = {15};
    EXPECT_EQ(readFailure<TemplateAttributes>(lowerCase),
              R"(key "Duration": required, but absent)");
    Json real = json;
    real["Duration"] = {15.0};
    EXPECT_EQ(readFailure<TemplateAttributes>(real),
              R"(key "Duration[0]": expected an integer, got a real number)");
}

// dump() without an indent gives one compact line, so the comparison fixes the order and spelling
// of the keys at once. The field expanded is not set here, yet it is still written, as false.
TEST(WorkoutQuestionRecord, WritesItsKeysInFieldOrder) {
    const WorkoutQuestion question{
        .id = 1,
        .question = "What do you have?",
        .answers = {QuestionAnswer{
            .id = 3, .questionId = 1, .description = "Kettlebell", .value = "3", .selected = true}},
        .multipleChoice = true,
        .type = "Equipment",
        .icon = "assets/weight_icon.svg",
        .answersSelected = "Kettlebell",
    };
    EXPECT_EQ(toJson(question).dump(),
              R"({"id":1,"question":"What do you have?","answers":[{"id":3,"question_id":1,)"
              R"("description":"Kettlebell","value":"3","selected":true}],"expanded":false,)"
              R"("multiple_choice":true,"type":"Equipment","icon":"assets/weight_icon.svg",)"
              R"("answers_selected":"Kettlebell"})");
}

}  // namespace
}  // namespace kinora
