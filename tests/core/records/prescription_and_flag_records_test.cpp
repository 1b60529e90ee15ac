/*
 * Checks which keys the prescription and body flag records need, which they default and which they
 * ignore. Most tests begin with a small object, then add, null or remove keys and expect either an
 * equal record or a JsonReadError. Records are also written back to confirm that nothing is lost
 * or added.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/json/json_read_error.h"
#include "core/record/json_read.h"
#include "core/record/json_write.h"
#include "core/records/sample_json.h"
#include "features/health_score/domain/user_body_flag.h"
#include "features/prescriptions/domain/body_segment_exercise.h"

namespace kinora {
namespace {

using samples::Json;

TEST(PrescribedExerciseRecord, OptionalKeysDefaultAndRequiredOnesFail) {
    // The three required keys; the fields not named in the comparison below take their declared
    // defaults.
    const Json minimal{{"id", 9}, {"name", "Cat cow"}, {"is_bilateral", true}};
    EXPECT_EQ(fromJson<PrescribedExercise>(minimal),
              (PrescribedExercise{.id = 9, .name = "Cat cow", .isBilateral = true}));

    // Works on a copy, because null for a required key must throw just as a missing one does.
    Json nullBilateral = minimal;
    nullBilateral["is_bilateral"] = nullptr;
    EXPECT_THROW((void)fromJson<PrescribedExercise>(nullBilateral), JsonReadError);

    const PrescribedExercise full =
        fromJson<PrescribedExercise>(samples::prescribedExerciseJson(9));
    // Bounds-checked access: an empty cue list throws here and fails the test.
    EXPECT_EQ(full.exerciseCues.at(0).label, "Breathe");
    EXPECT_EQ(full.bodySegmentId, 2);
    EXPECT_EQ(fromJson<PrescribedExercise>(toJson(full)), full);
}

TEST(BodySegmentExerciseRecord, ReadsOnlyTheExercisesUnderTheirOwnKey) {
    Json segment{{"body_segment_id", 2}, {"status", "RED"}};
    // Neither the label nor the exercises are given, so both fall back to their defaults.
    EXPECT_EQ(fromJson<BodySegmentExercise>(segment),
              (BodySegmentExercise{.bodySegmentId = 2, .status = "RED"}));

    segment["prescribed_execises"] = nullptr;
    // The two keys differ by one letter, and only "prescribed_execises" fills the field. An
    // exercise under the other spelling is skipped like an unknown key, so the list stays empty.
    segment["prescribed_exercises"] = Json::array({samples::prescribedExerciseJson(1)});
    EXPECT_TRUE(fromJson<BodySegmentExercise>(segment).prescribedExecises.empty());

    // Now both spellings hold a list, and one exercise is read, not two.
    segment["prescribed_execises"] = Json::array({samples::prescribedExerciseJson(1)});
    segment["label"] = "Hips";
    const BodySegmentExercise read = fromJson<BodySegmentExercise>(segment);
    ASSERT_EQ(read.prescribedExecises.size(), 1u);
    EXPECT_EQ(read.label, "Hips");
    // Unknown keys are not carried along: the spelling that was ignored on reading does not
    // reappear in the output.
    EXPECT_EQ(toJson(read).dump().find("prescribed_exercises"), std::string::npos);

    segment.erase("status");
    EXPECT_THROW((void)fromJson<BodySegmentExercise>(segment), JsonReadError);
}

TEST(UserBodyFlagRecord, AcceptsAnyStatusTextButNeedsAllThreeKeys) {
    // The status is kept as plain text, so a word outside any fixed set must pass unchanged.
    const Json flag{{"body_segment_id", 3}, {"status", "PURPLE"}, {"label", "Shoulders"}};
    EXPECT_EQ(fromJson<UserBodyFlag>(flag),
              (UserBodyFlag{.bodySegmentId = 3, .status = "PURPLE", .label = "Shoulders"}));
    // Object comparison in ordered_json depends on key order, so this also fixes the order in
    // which the three keys are written.
    EXPECT_EQ(toJson(fromJson<UserBodyFlag>(flag)), flag);
    for (const char* key : {"body_segment_id", "status", "label"}) {
        // A fresh copy each time, so that exactly one key is missing in each round.
        Json missing = flag;
        missing.erase(key);
        EXPECT_THROW((void)fromJson<UserBodyFlag>(missing), JsonReadError) << key;
    }
}

}  // namespace
}  // namespace kinora
