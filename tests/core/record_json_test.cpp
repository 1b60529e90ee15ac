/*
 * Checks how Drill and Cue records are read from JSON and written back. Most cases start from
 * minimalDrill, a valid object, and change one thing, so a failure points to that change alone.
 * Rejections go through readError, which turns the thrown JsonReadError into text that is compared
 * word for word. The later tests cover the int-from-text converter on its own, then the exact
 * written form, and finally a full round trip from record to JSON and back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/json/json_read_error.h"
#include "core/json/json_string_to_int.h"
#include "core/record/json_read.h"
#include "core/record/json_write.h"
#include "sample_records.h"

namespace kinora::samples {
namespace {

using Json = nlohmann::ordered_json;

// The smallest object that reads: required keys only.
Json minimalDrill() {
    // The exercise_id is a number here, although the writer emits it as text; the reader takes
    // both forms.
    return Json::parse(R"({"id": 7, "name": "Squat", "created_at": "2024-01-02T03:04:05Z",
                           "exercise_id": 42})");
}

// Returns the message of the JsonReadError, or a fixed marker that matches none of the expected
// messages, so an input that is wrongly accepted fails the comparison. Other exception types pass
// through and fail the test.
std::string readError(const Json& json) {
    try {
        (void)fromJson<Drill>(json);
    } catch (const JsonReadError& error) {
        // The text is copied into the returned string here, because what() points into an
        // exception that ends with this handler.
        return error.what();
    }
    return "(read without error)";
}

TEST(JsonRead, RequiredKeysOnlyGiveTheDeclaredDefaults) {
    // Only the four required fields are set, so the rest take the defaults declared in the record
    // itself.
    const Drill expected{.id = 7,
                         .name = "Squat",
                         .createdAt = DateTime::utc(2024, 1, 2, 3, 4, 5),
                         .exerciseId = 42};
    EXPECT_EQ(fromJson<Drill>(minimalDrill()), expected);
    // Both sides of the comparison above use the declared default, so it would still pass if that
    // default changed. This line pins the actual value.
    EXPECT_EQ(expected.mode, "solo");

    // For an optional key, null must mean the same as absent. The four required keys are left out
    // of the list because null is an error for them.
    Json allNull = minimalDrill();
    for (const char* key :
         {"weight", "is_timed", "phase", "image", "tags", "cues", "extras", "mode", "variants"}) {
        allNull[key] = nullptr;
    }
    EXPECT_EQ(fromJson<Drill>(allNull), expected);
}

TEST(JsonRead, AcceptsIntegersForRealsAndReadsNestedLevels) {
    Json json = minimalDrill();
    // This stores a JSON integer, not a real; a number field has to widen it to 2.0, while an
    // integer field refuses the opposite case, 3.0.
    json["weight"] = 2;
    json["variants"] = Json::array({minimalDrill()});
    // Puts a third level inside the first variant, so reading has to recurse more than once.
    json["variants"][0]["variants"] = Json::array({minimalDrill()});
    const Drill drill = fromJson<Drill>(json);
    EXPECT_EQ(drill.weight, 2.0);
    ASSERT_EQ(drill.variants.size(), 1u);
    EXPECT_EQ(drill.variants[0].variants.size(), 1u);
}

// One rejected input. The value is optional because a JSON null is a case of its own: nullopt
// gives "required, but absent", a null value gives "required, but null".
struct BadValue {
    const char* key;
    std::optional<Json> value;  // nullopt: the key is removed
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadValue. It shows a failing case as key and value.
void PrintTo(const BadValue& bad, std::ostream* os) {
    *os << bad.key << " = " << (bad.value ? bad.value->dump() : "(absent)");
}

class JsonReadRejects : public testing::TestWithParam<BadValue> {};

TEST_P(JsonReadRejects, NamingTheKeyAndTheProblem) {
    const BadValue& bad = GetParam();
    // The object is valid before the change, so the reported error can only come from the key
    // under test.
    Json json = minimalDrill();
    if (bad.value) {
        json[bad.key] = *bad.value;
    } else {
        json.erase(bad.key);
    }
    EXPECT_EQ(readError(json), bad.error);
}

// 3.0 and 1e19 are refused for their kind, even though 3.0 has no fraction. 18446744073709551615
// is stored as an unsigned integer but exceeds the signed 64-bit maximum of 9223372036854775807,
// so it gets the range message instead. List positions in a path count from zero: the 2 in
// ["legs", 2] is "tags[1]". The object {"id": 1} lacks several required keys, and the first
// missing one in field order, name, is reported.
INSTANTIATE_TEST_SUITE_P(
    Records, JsonReadRejects,
    testing::Values(
        BadValue{"id", std::nullopt, R"(key "id": required, but absent)"},
        BadValue{"id", nullptr, R"(key "id": required, but null)"},
        BadValue{"id", 3.0, R"(key "id": expected an integer, got a real number)"},
        BadValue{"id", "3", R"(key "id": expected an integer, got a string)"},
        BadValue{"id", 1e19, R"(key "id": expected an integer, got a real number)"},
        BadValue{"id", 18446744073709551615ULL,
                 R"(key "id": expected an integer in range, got one out of range)"},
        BadValue{"name", 5, R"(key "name": expected a string, got an integer)"},
        BadValue{"is_timed", 1, R"(key "is_timed": expected a boolean, got an integer)"},
        BadValue{"weight", "2.5", R"(key "weight": expected a number, got a string)"},
        BadValue{"phase", "sprint", R"(key "phase": expected a Phase name, got a string)"},
        BadValue{"image", Json::array(), R"(key "image": expected a string, got a list)"},
        BadValue{"tags", "legs", R"(key "tags": expected a list, got a string)"},
        BadValue{"tags", Json::array({"legs", 2}), R"(key "tags[1]": expected a string, got an integer)"},
        BadValue{"cues", Json::array({5}), R"(key "cues[0]": expected an object, got an integer)"},
        BadValue{"cues", Json::parse(R"([{"id": 1, "label": "a"}, {"id": 2}])"),
                 R"(key "cues[1].label": required, but absent)"},
        BadValue{"extras", Json::array({1}), R"(key "extras": expected an object, got a list)"},
        BadValue{"created_at", "2024-13-01",
                 R"(key "created_at": expected an ISO-8601 date-time, got a string)"},
        BadValue{"created_at", 1704164645,
                 R"(key "created_at": expected an ISO-8601 date-time, got an integer)"},
        BadValue{"exercise_id", nullptr, R"(key "exercise_id": required, but null)"},
        BadValue{"exercise_id", true,
                 R"(key "exercise_id": expected an integer or a text holding one, got a boolean)"},
        BadValue{"variants", Json::parse(R"([{"id": 1}])"),
                 R"(key "variants[0].name": required, but absent)"}),
    [](const testing::TestParamInfo<BadValue>& param) {
        // Test names must be unique within the suite, and keys repeat (id has six cases), so the
        // index is appended: the is_timed case becomes "is_timed_7".
        return std::string(param.param.key) + "_" + std::to_string(param.index);
    });

TEST(JsonRead, RejectsAnythingButAnObjectForARecord) {
    // At the top level there is no key to name, so the message has no key prefix.
    EXPECT_EQ(readError(Json::array({minimalDrill()})), "expected an object, got a list");
    EXPECT_EQ(readError(nullptr), "expected an object, got null");
    // A list of records follows the same rule for its elements: the valid first cue does not save
    // the list from the null after it.
    EXPECT_THROW(fromJson<std::vector<Cue>>(Json::parse(R"([{"id": 1, "label": "a"}, null])")),
                 JsonReadError);
}

TEST(JsonRead, FindsKeysInAnyOrder) {
    // The keys are out of field order and exercise_id is the text "42", which must read as the
    // same 42 that minimalDrill gives as a number.
    const Json shuffled = Json::parse(R"({"exercise_id": "42", "created_at": "2024-01-02T03:04:05Z",
                                          "tags": ["b"], "name": "Squat", "id": 7})");
    EXPECT_EQ(fromJson<Drill>(shuffled),
              copyWith(fromJson<Drill>(minimalDrill()), [](Drill& d) { d.tags = {"b"}; }));
}

TEST(JsonStringToInt, ReadsNumbersAndIntegerTextsAndWritesDecimalText) {
    // Reals are cut toward zero, so -42.7 gives -42. Texts may carry outer spaces, a sign and a
    // hex prefix: "-0X10" is -16. A text that is not wholly an integer gives 0 and does not throw,
    // and so does one beyond 64 bits: 9223372036854775807 still reads, one more gives 0.
    const std::vector<std::pair<Json, std::int64_t>> cases = {
        {42, 42},
        {"42", 42},
        {42.7, 42},
        {-42.7, -42},
        {" -17 ", -17},
        {"+8", 8},
        {"0x1F", 31},
        {"-0X10", -16},
        {"4x2", 0},
        {"", 0},
        {"0x", 0},
        {"4.2", 0},
        {"9223372036854775807", 9223372036854775807},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", 0},
    };
    for (const auto& [json, value] : cases) {
        EXPECT_EQ(JsonStringToInt::fromJson(json), value) << json.dump();
    }
    // Only the kind of JSON value can make the converter throw; a list is neither a number nor a
    // text.
    EXPECT_THROW(JsonStringToInt::fromJson(Json::array()), JsonReadError);
    EXPECT_EQ(JsonStringToInt::toJson(-12), Json("-12"));
}

TEST(JsonWrite, WritesKeysInFieldOrderWithDefaultsAndNulls) {
    const Json written = toJson(fromJson<Drill>(minimalDrill()));
    // Comparing the dumped text checks key order too, since ordered_json keeps insertion order.
    // Unset optionals are written as null, not left out, and exercise_id comes out as text.
    EXPECT_EQ(written.dump(),
              R"({"id":7,"name":"Squat","weight":0.0,"is_timed":false,"phase":"main","image":null,)"
              R"("tags":[],"cues":[],"extras":{},"created_at":"2024-01-02T03:04:05.000Z",)"
              R"("mode":"solo","exercise_id":"42","variants":[]})");
}

TEST(JsonWrite, WhatIsWrittenReadsBackEqual) {
    // Adds 6 milliseconds and 7 microseconds, so that the time needs all six decimals: .006007.
    const Drill full = copyWith(
        fullDrill(), [](Drill& d) { d.createdAt = DateTime::utc(2024, 1, 2, 3, 4, 5, 6, 7); });
    const Json written = toJson(full);
    EXPECT_EQ(written["created_at"], "2024-01-02T03:04:05.006007Z");
    // Without microseconds three decimals are written, and a local time has no trailing Z.
    EXPECT_EQ(written["variants"][0]["created_at"], "2024-05-06T00:00:00.000");
    EXPECT_EQ(fromJson<Drill>(written), full);
    // Going through text as well catches values that survive in memory but not in dump and parse.
    EXPECT_EQ(fromJson<Drill>(Json::parse(written.dump())), full);
}

}  // namespace
}  // namespace kinora::samples
