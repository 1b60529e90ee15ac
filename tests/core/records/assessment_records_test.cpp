/*
 * Checks the assessment records against the JSON built in sample_json.h: Assessment with its
 * nested values and sub-assessments, AvailableAssessmentValue and UserAssessmentValue. Each test
 * takes a sample, alters some keys, reads it with fromJson and compares fields, whole records or
 * the exact error text. Several then write the record with toJson and read it again, so the reader
 * and the writer are held to the same format. The samples are rebuilt on each call, so a change in
 * one test does not reach another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/json_read_error.h"
#include "core/record/json_read.h"
#include "core/record/json_write.h"
#include "core/record/value_hash.h"
#include "core/records/sample_json.h"
#include "features/assessments/domain/assessment.h"
#include "features/assessments/domain/available_assessment_value.h"
#include "features/assessments/domain/user_assessment_value.h"

namespace kinora {
namespace {

using samples::Json;

// Gives the error text of a failed read, or a marker that equals no expected message, so an
// unexpected success shows up as a mismatch.
std::string readFailure(const Json& json) {
    try {
        (void)fromJson<Assessment>(json);
    } catch (const JsonReadError& error) {
        return error.what();
    }
    return "(read without error)";
}

TEST(AssessmentRecord, OptionalKeysAbsentOrNullGiveTheirDefaults) {
    // The fields not named here take their declared defaults. The times are local because the
    // minimal sample writes them without a zone.
    const Assessment expected{
        .id = 7,
        .partnerId = 4,
        .label = "Squat",
        .description = "Depth",
        .createdAt = DateTime::local(2024, 3, 1, 10),
        .updatedAt = DateTime::local(2024, 3, 1, 10),
        .isBilateral = true,
    };
    Json json = samples::minimalAssessmentJson(7);
    EXPECT_EQ(fromJson<Assessment>(json), expected);

    // These are the optional keys, all missing from the minimal sample. Setting them to null must
    // not change the result; adding a required key to this list would make the read throw.
    for (const char* key : {"assessment_thumbnail", "assessment_video", "assessment_type",
                            "has_user_data", "assessment_question", "answering_directions",
                            "sub_assessment_order", "primary_assessment_id", "sub_assessments"}) {
        json[key] = nullptr;
    }
    const Assessment fromNulls = fromJson<Assessment>(json);
    EXPECT_EQ(fromNulls, expected);
    // An assessment without a primary one holds no id at all, which a reader could otherwise
    // confuse with an id of 0.
    EXPECT_FALSE(fromNulls.primaryAssessmentId.has_value());
}

TEST(AssessmentRecord, ReadsEveryFieldAndNestedSubAssessmentsAtAllLevels) {
    Json json = samples::assessmentJson(1);
    Json child = samples::assessmentJson(2);
    // The child is completed before it is placed in the parent, because the parent stores a copy.
    // The result is a chain of ids 1, 2 and 3.
    child["sub_assessments"] = Json::array({samples::minimalAssessmentJson(3)});
    json["sub_assessments"] = Json::array({child});

    const Assessment assessment = fromJson<Assessment>(json);
    EXPECT_EQ(assessment.assessmentType, "Multiple Choice");
    EXPECT_EQ(assessment.cues, (std::vector<std::string>{"Stand tall", "Reach down"}));
    EXPECT_EQ(assessment.createdAt, DateTime::utc(2024, 3, 1, 10));
    ASSERT_EQ(assessment.availableAssessmentValues.size(), 2u);
    // The sample derives value ids from the assessment id: for 1 they are 1 * 10 + 1 = 11 and 12,
    // so the second is 12.
    EXPECT_EQ(assessment.availableAssessmentValues[1].id, 12);
    // The ".250Z" in the sample becomes 250 milliseconds in UTC.
    EXPECT_EQ(assessment.availableAssessmentValues[1].updatedAt,
              DateTime::utc(2024, 3, 2, 11, 30, 0, 250));
    EXPECT_EQ(assessment.primaryAssessmentId, 1);
    // The size is asserted before the index below is used, so a wrong size ends the test instead
    // of reading past the end.
    ASSERT_EQ(assessment.subAssessments.size(), 1u);
    ASSERT_EQ(assessment.subAssessments[0].subAssessments.size(), 1u);
    EXPECT_EQ(assessment.subAssessments[0].subAssessments[0].id, 3);
}

// One change to a valid assessment with the error it must cause. Since null stands for removal, an
// explicit null cannot be expressed here and is tested separately after the loop.
struct Failure {
    const char* key;
    Json value;  // null: the key is removed instead
    const char* error;
};

TEST(AssessmentRecord, RejectsMissingRequiredKeysAndWrongTypesNamingThePath) {
    // The expected path leads to the innermost problem: an id of 2.5 in a sub-assessment is
    // reported as "sub_assessments[0].id". The available value holding just an id fails on
    // description, the first required key missing in field order.
    const Failure failures[] = {
        {"id", Json(3.0), R"(key "id": expected an integer, got a real number)"},
        {"id", Json("3"), R"(key "id": expected an integer, got a string)"},
        {"partner_id", nullptr, R"(key "partner_id": required, but absent)"},
        {"cues", Json::array({1}), R"(key "cues[0]": expected a string, got an integer)"},
        {"created_at", Json("yesterday"),
         R"(key "created_at": expected an ISO-8601 date-time, got a string)"},
        {"is_bilateral", Json("false"), R"(key "is_bilateral": expected a boolean, got a string)"},
        {"available_assessment_values", Json::array({Json{{"id", 1}}}),
         R"(key "available_assessment_values[0].description": required, but absent)"},
        {"sub_assessments", Json::array({Json{{"id", 2.5}}}),
         R"(key "sub_assessments[0].id": expected an integer, got a real number)"},
    };
    for (const Failure& failure : failures) {
        Json json = samples::assessmentJson(1);
        // Tests the value for null before assigning; assigning it would produce "required, but
        // null" instead of "required, but absent".
        if (failure.value.is_null()) {
            json.erase(failure.key);
        } else {
            json[failure.key] = failure.value;
        }
        EXPECT_EQ(readFailure(json), failure.error) << failure.key;
    }
    // Covers the explicit null that the table cannot hold: the key is present, so the message
    // differs from that of a missing one.
    Json nullRequired = samples::assessmentJson(1);
    nullRequired["label"] = nullptr;
    EXPECT_EQ(readFailure(nullRequired), R"(key "label": required, but null)");
}

TEST(AssessmentRecord, DateTimesWithoutZoneAreLocalAndWithZoneAreUtc) {
    Json json = samples::minimalAssessmentJson(1);
    json["created_at"] = "2024-03-01T10:00:00.123456";
    // Noon at +02:00 is 10:00 in UTC. The record keeps that instant but not the offset.
    json["updated_at"] = "2024-03-01T12:00:00+02:00";
    const Assessment assessment = fromJson<Assessment>(json);
    EXPECT_EQ(assessment.createdAt, DateTime::local(2024, 3, 1, 10, 0, 0, 123, 456));
    EXPECT_EQ(assessment.updatedAt, DateTime::utc(2024, 3, 1, 10));

    // The local time comes back without a zone and with its microseconds. The other is written as
    // 10:00 with Z, so a text with an offset does not return in its original form, though it means
    // the same moment.
    const Json written = toJson(assessment);
    EXPECT_EQ(written["created_at"], "2024-03-01T10:00:00.123456");
    EXPECT_EQ(written["updated_at"], "2024-03-01T10:00:00.000Z");
}

TEST(AssessmentRecord, EqualityAndHashFollowEveryFieldInOrder) {
    // Two separate reads of equal JSON must give equal records and equal hashes.
    const Assessment a = fromJson<Assessment>(samples::assessmentJson(1));
    const Assessment b = fromJson<Assessment>(samples::assessmentJson(1));
    EXPECT_EQ(a, b);
    EXPECT_EQ(hashOf(a), hashOf(b));

    Json swappedCues = samples::assessmentJson(1);
    // The same cues in another order make a different assessment; lists are compared by position.
    std::swap(swappedCues["cues"][0], swappedCues["cues"][1]);
    EXPECT_NE(fromJson<Assessment>(swappedCues), a);

    Json swappedValues = samples::assessmentJson(1);
    std::swap(swappedValues["available_assessment_values"][0],
              swappedValues["available_assessment_values"][1]);
    EXPECT_NE(fromJson<Assessment>(swappedValues), a);

    Json withoutPrimary = samples::assessmentJson(1);
    // The sample has a primary id of 1, so removing the key compares an empty optional with a set
    // one.
    withoutPrimary.erase("primary_assessment_id");
    EXPECT_NE(fromJson<Assessment>(withoutPrimary), a);
}

TEST(AssessmentRecord, WrittenInFieldOrderAndReadBackEqual) {
    Json json = samples::assessmentJson(1);
    json["sub_assessments"] = Json::array({samples::minimalAssessmentJson(2)});
    const Assessment assessment = fromJson<Assessment>(json);
    const Json written = toJson(assessment);

    std::vector<std::string> keys;
    // The JSON type keeps keys in insertion order, so this list shows the order in which the
    // writer emitted them.
    for (const auto& [key, value] : written.items()) {
        keys.push_back(key);
    }
    std::vector<std::string> expectedKeys;
    for (const auto& [key, value] : json.items()) {
        expectedKeys.push_back(key);
    }
    // The full sample holds every key, so the order of its keys in sample_json.h has to follow the
    // field order of the record. Moving or adding a field means changing the sample too.
    EXPECT_EQ(keys, expectedKeys);
    // The minimal child never had this key; the writer still emits it, as null.
    EXPECT_TRUE(written["sub_assessments"][0]["primary_assessment_id"].is_null());
    EXPECT_EQ(fromJson<Assessment>(written), assessment);
}

TEST(AvailableAssessmentValueRecord, ImageNullStaysAbsentWhileBlankHasAnEmptyImage) {
    Json json = samples::availableValueJson(11, 1);
    json["assessment_value_image"] = nullptr;
    EXPECT_FALSE(fromJson<AvailableAssessmentValue>(json).assessmentValueImage.has_value());

    // The counter is used as the seconds of the clock, so each reading gives a different time and
    // shows how often and in which order blank asks for it.
    int reads = 0;
    const AvailableAssessmentValue blank = AvailableAssessmentValue::blank(
        [&reads] { return DateTime::local(2024, 6, 1, 9, 0, ++reads); });
    // Seconds 1 and 2 show that the clock is read once for createdAt and then once for updatedAt.
    // The image is present here, unlike the null case above.
    EXPECT_EQ(blank, (AvailableAssessmentValue{.assessmentValueImage = "",
                                               .createdAt = DateTime::local(2024, 6, 1, 9, 0, 1),
                                               .updatedAt = DateTime::local(2024, 6, 1, 9, 0, 2)}));
    // A present image must not turn into an absent one on the way through JSON.
    EXPECT_EQ(fromJson<AvailableAssessmentValue>(toJson(blank)), blank);
}

TEST(UserAssessmentValueRecord, NullValueReadsAsAbsentAndRequiredKeysAreEnforced) {
    Json json = samples::userValueJson(1, 12);
    // Null is allowed for the value, the one field of this sample that the test clears; the rest
    // must still read.
    json["value"] = nullptr;
    const UserAssessmentValue value = fromJson<UserAssessmentValue>(json);
    EXPECT_FALSE(value.value.has_value());
    EXPECT_EQ(value.assessmentId, 12);
    // The absent value has to survive writing and reading as absent.
    EXPECT_EQ(fromJson<UserAssessmentValue>(toJson(value)), value);

    // Digits in a text are not accepted for this id; it has to be a JSON number.
    json["kinora_user_id"] = "900";
    EXPECT_THROW((void)fromJson<UserAssessmentValue>(json), JsonReadError);
}

}  // namespace
}  // namespace kinora
