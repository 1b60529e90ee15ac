// End-to-end contract tests of kinora-sample-backend: every call, its record formats, the derived
// values, storage across restarts and the media folder, against the real executable.
#include "backend_harness.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace kinora::backend::testing;

namespace {

// ---- shape checks ----

enum class T { Int, Str, Bool, Arr, Obj, DateTime, IntOrNull, StrOrNull };

// Only the JSON kind counts. The JSON library keeps integers and floating-point numbers apart, so
// 3 passes as Int but 3.0 does not, and the text "3" fails too. Null passes only for the two
// OrNull kinds.
bool hasType(const json& v, T type) {
    // Static, so the pattern is compiled once for all calls. It wants UTC with exactly three
    // decimals: "2024-01-31T08:05:09.123Z" matches, while "2024-01-31T08:05:09Z" or an offset such
    // as "+00:00" does not. Digits are only counted, not checked against the calendar.
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}\\.\\d{3}Z$"));
    switch (type) {
    case T::Int: return v.is_number_integer();
    case T::Str: return v.is_string();
    case T::Bool: return v.is_boolean();
    case T::Arr: return v.is_array();
    case T::Obj: return v.is_object();
    // The is_string() test must come first, because get<std::string>() throws on any other kind.
    case T::DateTime: return v.is_string() && iso.match(QString::fromStdString(v.get<std::string>())).hasMatch();
    case T::IntOrNull: return v.is_null() || v.is_number_integer();
    case T::StrOrNull: return v.is_null() || v.is_string();
    }
    // Every enumerator returns inside the switch, so this only gives the function a result for a
    // value outside the enumeration.
    return false;
}

// Fields that are not listed are allowed, so a record may grow without breaking the tests; a
// listed field that is absent or of another kind fails. The ASSERT leaves only this helper: the
// calling test goes on after it.
void expectShape(const json& object, const std::vector<std::pair<const char*, T>>& fields, const std::string& what) {
    ASSERT_TRUE(object.is_object()) << what << ": " << object.dump();
    for (const auto& [key, type] : fields) {
        // contains() guards the lookup, because operator[] on a const json object must not be
        // given an absent key. EXPECT rather than ASSERT lets one run report all wrong fields of
        // the record.
        EXPECT_TRUE(object.contains(key) && hasType(object[key], type)) << what << "." << key << " in " << object.dump();
    }
}

// Checks one assessment and, by calling itself, the parts nested in it. The recursion ends at a
// record whose sub_assessments array is empty.
void expectAssessment(const json& a) {
    expectShape(a, {{"id", T::Int}, {"partner_id", T::Int}, {"label", T::Str}, {"assessment_thumbnail", T::Str},
                    {"assessment_video", T::Str}, {"assessment_type", T::Str}, {"cues", T::Arr}, {"description", T::Str},
                    {"created_at", T::DateTime}, {"updated_at", T::DateTime}, {"available_assessment_values", T::Arr},
                    {"is_bilateral", T::Bool}, {"has_user_data", T::Bool}, {"assessment_question", T::Str},
                    {"answering_directions", T::Str}, {"sub_assessment_order", T::Int},
                    {"primary_assessment_id", T::IntOrNull}, {"sub_assessments", T::Arr}},
                "assessment");
    for (const auto& cue : a["cues"]) EXPECT_TRUE(cue.is_string());
    for (const auto& v : a["available_assessment_values"]) {
        expectShape(v, {{"id", T::Int}, {"description", T::Str}, {"assessment_id", T::Int}, {"value", T::Str},
                        {"assessment_value_image", T::StrOrNull}, {"created_at", T::DateTime}, {"updated_at", T::DateTime}},
                    "available value");
        // Each possible answer has to point back to the assessment that contains it.
        EXPECT_EQ(v["assessment_id"], a["id"]);
    }
    for (const auto& sub : a["sub_assessments"]) {
        expectAssessment(sub);
        // The link between part and whole is kept twice, by nesting and by id, and both must
        // agree.
        EXPECT_EQ(sub["primary_assessment_id"], a["id"]);
    }
}

// The value is text or null, never a nested object: an answer with two sides arrives as JSON text
// inside that string, which the restart test parses again.
void expectUserValue(const json& v) {
    expectShape(v, {{"id", T::Int}, {"user_id", T::Str}, {"kinora_user_id", T::Int}, {"partner_id", T::Int},
                    {"assessment_id", T::Int}, {"value", T::StrOrNull}, {"created_at", T::DateTime}, {"updated_at", T::DateTime}},
                "user value");
}

void expectCue(const json& c) {
    expectShape(c, {{"id", T::Int}, {"exercise_id", T::Int}, {"label", T::Str}, {"created_at", T::DateTime},
                    {"updated_at", T::DateTime}},
                "cue");
}

// Walks a generated workout from the outer record through body, blocks and exercises down to cues
// and equipment. It checks the format and the ids that must agree; times and totals are left to
// the generation tests, which use blocksSeconds().
void expectWorkout(const json& w) {
    expectShape(w, {{"id", T::Int}, {"workout_template_body", T::Obj}, {"partner_id", T::Int}, {"created_at", T::DateTime},
                    {"updated_at", T::DateTime}},
                "workout");
    const json& body = w["workout_template_body"];
    expectShape(body, {{"workout_name", T::Str}, {"workout_blocks", T::Arr}, {"workout_duration", T::Int},
                       {"workout_modality", T::Str}, {"workout_description", T::Str}, {"workout_area_of_body", T::Str},
                       {"required_equipment_labels", T::Arr}},
                "workout body");
    // Without this check a workout with no blocks would pass, since the loop below would have
    // nothing to look at.
    ASSERT_FALSE(body["workout_blocks"].empty());
    for (const auto& block : body["workout_blocks"]) {
        expectShape(block, {{"exercises", T::Arr}, {"block_name", T::Str}, {"number_of_repetitions", T::Int},
                            {"block_description", T::Str}},
                    "block");
        for (const auto& e : block["exercises"]) {
            expectShape(e, {{"reps", T::Int}, {"rest", T::Int}, {"sets", T::Int}, {"duration", T::Int}, {"is_amrap", T::Bool},
                            {"is_timed", T::Bool}, {"exercise_id", T::Int}, {"exercise_type", T::Str},
                            {"exercise_data", T::Obj}, {"block_name", T::Str}},
                        "workout exercise");
            const json& d = e["exercise_data"];
            expectShape(d, {{"id", T::Int}, {"name", T::Str}, {"is_bilateral", T::Bool}, {"tags", T::Arr},
                            {"recommended_duration", T::Int}, {"exercise_video_url", T::Str}, {"exercise_image_url", T::Str},
                            {"exercise_equipment", T::Arr}, {"exercise_cues", T::Arr}, {"exercise_audio_cue_url", T::Str},
                            {"exercise_audio_name_url", T::Str}},
                        "exercise data");
            // The id is given both on the workout entry and in the nested exercise record.
            EXPECT_EQ(e["exercise_id"], d["id"]);
            // Every entry needs a positive duration, whatever is_timed says, because the length of
            // the workout is added up from these durations.
            EXPECT_GT(e["duration"].get<int>(), 0);
            for (const auto& c : d["exercise_cues"]) expectCue(c);
            for (const auto& eq : d["exercise_equipment"]) expectShape(eq, {{"id", T::Int}, {"label", T::Str}}, "equipment");
        }
    }
}

// Adds up the length of a workout from its parts: the time and rest of all exercises in a block,
// times the repetitions of that block. Two exercises of 40 s with 20 s rest each make a round of
// 120 s; with 3 repetitions the block counts 360 s.
int blocksSeconds(const json& body) {
    int seconds = 0;
    for (const auto& block : body["workout_blocks"]) {
        // Starts at zero for each block, since the repetitions apply to that block's own exercises
        // only.
        int round = 0;
        for (const auto& e : block["exercises"]) round += e["duration"].get<int>() + e["rest"].get<int>();
        seconds += round * block["number_of_repetitions"].get<int>();
    }
    return seconds;
}

class BackendTest : public BackendSuite {
protected:
    // Runs once before the first test, and its order matters: path() and mediaDir() need the
    // folder from createFolder(), and the media files have to be in place when the server starts
    // on them. All tests then share this server and its database, so each one uses user ids of its
    // own to keep stored values apart.
    static void SetUpTestSuite() {
        createFolder();
        // A copy of the media folder, so that a file can be planted beside it for the traversal test.
        const QString source = QStringLiteral(KINORA_BACKEND_MEDIA_DIR);
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // The path relative to the source keeps the subfolders: "videos/a.mp4" below the
            // source becomes "media/videos/a.mp4" in the temporary folder.
            const QString target = mediaDir() + QLatin1Char('/') + QDir(source).relativeFilePath(file);
            // QFile::copy() does not create folders, so the parent has to exist first. mkpath()
            // also succeeds when the folder is already there.
            QDir().mkpath(QFileInfo(target).absolutePath());
            ASSERT_TRUE(QFile::copy(file, target));
        }
        // Lies in the parent of the media folder, exactly where "/media/../secret.txt" would lead
        // if the dots were followed. The text written here is the marker the path test looks for
        // in the answers.
        QFile secret(path("secret.txt"));
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write("TOP-SECRET");
        secret.close();
        // This link sits inside the media folder but points out of it, so its path contains no
        // dots at all. Looking at the text of a requested path is not enough to refuse it.
        QFile::link(secret.fileName(), mediaDir() + QStringLiteral("/link-to-secret.txt"));
        startBackend(mediaDir());
    }
    // Valid only after createFolder(), since path() uses the suite's folder.
    static QString mediaDir() { return path("media"); }
};

// ---- envelope and record formats ----

TEST_F(BackendTest, EveryCallAnswersTheEnvelopeWithItsResultType) {
    // The flag says whether the result is a list (true) or a single object (false). The reads run
    // before the submission at the end, so "shape" has no stored values yet and the calls must
    // still answer with the right type.
    struct Case {
        std::string target;
        bool array;
    };
    const std::vector<Case> cases = {
        {"/api/v1/movement_health/score?user_id=shape", false},
        {"/api/v1/body_segments/user_body_flags?user_id=shape", true},
        {"/api/v1/assessments", true},
        {"/api/v1/assessments/1", false},
        {"/api/v1/assessment_values?user_id=shape", true},
        {"/api/v1/body_segments/body_segment_exercises?user_id=shape&exclude_all_equipment=true", true},
        {"/api/v1/workout_templates/list", true},
        {"/api/v1/workout_templates/list?tags=recommended", true},
        {"/api/v1/workout_templates/1/generate_workout?user_id=shape", false},
        {"/api/v1/workout_templates/generate_workout_from_attributes?user_id=shape", false},
        {"/api/v1/workout_templates/attributes", false},
        {"/api/v1/exercises/equipment", true},
    };
    for (const auto& c : cases) {
        const Reply reply = server().get(c.target);
        EXPECT_EQ(reply.status, 200) << c.target;
        // rfind() with position 0 is a "starts with" test, so a charset after the media type is
        // accepted.
        EXPECT_EQ(reply.header("content-type").rfind("application/json", 0), 0u) << c.target;
        const json envelope = reply.envelope();
        // envelope() parses without exceptions and gives a discarded value for text that is not
        // JSON. That is no object, so the test stops here and shows the raw body.
        ASSERT_TRUE(envelope.is_object()) << c.target << ": " << reply.body;
        EXPECT_EQ(envelope["success"], true) << c.target;
        EXPECT_EQ(envelope["result"].is_array(), c.array) << c.target << ": " << reply.body;
    }
    // submit() hands back the whole envelope, unlike result(), which gives only the content of
    // "result".
    const json submitted = server().submit("shape", {{"1", "0.5"}});
    EXPECT_EQ(submitted["success"], true);
}

TEST_F(BackendTest, AssessmentsCoverEveryAnswerKindInTheirRecordFormat) {
    const json list = server().result("/api/v1/assessments");
    ASSERT_GE(list.size(), 8u);
    std::set<std::string> kinds;
    // These flags and the set of kinds are collected over the whole list: it is enough that one
    // assessment somewhere has the property.
    bool bilateralWithSide = false;
    bool shuffledSubAssessments = false;
    for (const auto& a : list) {
        expectAssessment(a);
        // Parts appear only nested in their primary assessment, never as entries of the list
        // itself.
        EXPECT_TRUE(a["primary_assessment_id"].is_null());
        kinds.insert(a["assessment_type"].get<std::string>());
        // Looks for a question asked once per side, with "{side}" as the place where the side is
        // filled in.
        bilateralWithSide |= a["is_bilateral"] && a["assessment_question"].get<std::string>().find("{side}") != std::string::npos;
        std::vector<int> orders;
        for (const auto& sub : a["sub_assessments"]) orders.push_back(sub["sub_assessment_order"]);
        // The numbers are taken in the order the parts arrive: 2, 1, 3 sets the flag, 1, 2, 3 does
        // not. At least one assessment must arrive unsorted, so a client has to go by
        // sub_assessment_order and not by position.
        shuffledSubAssessments |= orders.size() > 1 && !std::is_sorted(orders.begin(), orders.end());
        // Media links are absolute and contain the port. The server is started with port 0 and
        // gets a free one, so the links can only be right if they are built with the port in use.
        EXPECT_EQ(a["assessment_video"].get<std::string>().rfind("http://127.0.0.1:" + std::to_string(server().port()) + "/media/", 0), 0u);
    }
    for (const char* kind : {"Drop-down", "Video-Slider", "Multiple Choice", "Discrete slider"}) EXPECT_TRUE(kinds.count(kind)) << kind;
    EXPECT_TRUE(bilateralWithSide);
    EXPECT_TRUE(shuffledSubAssessments);

    // One assessment fetched alone is the same record as in the list.
    const json first = list[0];
    // Compares the complete record, nested parts and timestamps included.
    EXPECT_EQ(server().result("/api/v1/assessments/" + std::to_string(first["id"].get<int>())), first);
}

TEST_F(BackendTest, WorkoutListsAndBuilderListsHaveTheirRecordFormat) {
    const json templates = server().result("/api/v1/workout_templates/list");
    // The template test further down picks the entry at index 3, so the list must not shrink below
    // four.
    ASSERT_GE(templates.size(), 10u);
    for (const auto& t : templates) {
        expectShape(t, {{"id", T::Int}, {"name", T::Str}, {"num_exercises", T::Int}, {"link_to_image", T::Str},
                        {"modality", T::Str}, {"duration", T::Int}, {"area_of_body", T::Str}, {"equipment_needed", T::Arr},
                        {"tags", T::Arr}, {"description", T::Str}},
                    "template");
    }
    const json attributes = server().result("/api/v1/workout_templates/attributes");
    ASSERT_TRUE(attributes.is_object());
    for (const char* key : {"Modality", "Duration", "Area_of_body"}) ASSERT_TRUE(attributes[key].is_array()) << key;
    // Durations are whole minutes; the bad-input test expects 2.5 to be refused.
    for (const auto& d : attributes["Duration"]) EXPECT_TRUE(d.is_number_integer());
    for (const auto& m : attributes["Modality"]) EXPECT_TRUE(m.is_string());
    for (const auto& e : server().result("/api/v1/exercises/equipment")) expectShape(e, {{"id", T::Int}, {"label", T::Str}}, "equipment");
}

// ---- authentication and bad input ----

TEST_F(BackendTest, WrongOrMissingKeyIsRefusedWith401) {
    // The near misses matter most: "test-ke" is one character short and "test-key2" one too long,
    // so a comparison of prefixes in either direction would let one of them through. The scheme
    // must be spelled exactly, and the key alone without a scheme is refused as well.
    const std::vector<std::optional<std::string>> headers = {
        std::nullopt, std::string(), std::string("Apikey"), std::string("Apikey "), std::string("Apikey test-ke"),
        std::string("Apikey test-key2"), std::string("Bearer test-key"), std::string("apikey test-key"), std::string(kKey)};
    for (const auto& header : headers) {
        const Reply reply = server().request("GET", "/api/v1/assessments", {}, header);
        EXPECT_EQ(reply.status, 401) << header.value_or("(none)");
        const json envelope = reply.envelope();
        EXPECT_EQ(envelope["success"], false);
        EXPECT_TRUE(envelope["error_message"].is_string());
        EXPECT_FALSE(envelope.contains("result"));
    }
    // A refused submission stores nothing.
    const json body = json::array({{{"user_id", "intruder"}, {"assessment_values", {{"1", "0.5"}}}}});
    EXPECT_EQ(server().request("POST", "/api/v1/assessment_values", body.dump(), std::nullopt).status, 401);
    // Reads back with the valid key, because result() sends the default authorization. An empty
    // list shows that the refusal came before anything was stored.
    EXPECT_TRUE(server().result("/api/v1/assessment_values?user_id=intruder").empty());
}

TEST_F(BackendTest, BadPathsIdsAndBodiesGetEnvelopeErrorsAndStoreNothing) {
    struct Case {
        std::string method, target, body;
        int status;
    };
    // Wraps the given answers in an otherwise valid submission, so only the answers can be the
    // reason for the refusal. json::array() keeps the outer list a list: post({{"1", "1.5"}})
    // gives [{"user_id":"bad-input","assessment_values":{"1":"1.5"}}], with the keys in sorted
    // order.
    const auto post = [](const json& values) {
        return json::array({{{"user_id", "bad-input"}, {"assessment_values", values}}}).dump();
    };
    // The status tells the kinds of error apart: 400 for input that is malformed or not allowed,
    // 404 for a well-formed path or id that names nothing, 405 for a known path with the wrong
    // method. "%5B99%5D" is "[99]" in encoded form.
    const std::vector<Case> cases = {
        {"GET", "/api/v1/unknown", "", 404},
        {"GET", "/nothing/here", "", 404},
        {"GET", "/api/v1/assessments/abc", "", 400},
        {"GET", "/api/v1/assessments/-1", "", 400},
        {"GET", "/api/v1/assessments/99999", "", 404},
        {"GET", "/api/v1/workout_templates/abc/generate_workout?user_id=u", "", 400},
        {"GET", "/api/v1/workout_templates/999/generate_workout?user_id=u", "", 404},
        {"GET", "/api/v1/movement_health/score", "", 400},
        {"GET", "/api/v1/body_segments/body_segment_exercises?user_id=u&exclude_all_equipment=maybe", "", 400},
        {"GET", "/api/v1/workout_templates/generate_workout_from_attributes?user_id=u&modality=Yoga", "", 400},
        {"GET", "/api/v1/workout_templates/generate_workout_from_attributes?user_id=u&duration=2.5", "", 400},
        {"GET", "/api/v1/workout_templates/generate_workout_from_attributes?user_id=u&available_equipment%5B99%5D=99", "", 400},
        {"DELETE", "/api/v1/assessments", "", 405},
        {"POST", "/api/v1/assessment_values", "not json", 400},
        {"POST", "/api/v1/assessment_values", R"({"user_id":"bad-input","assessment_values":{"1":"0.5"}})", 400},
        {"POST", "/api/v1/assessment_values", "[]", 400},
        {"POST", "/api/v1/assessment_values", R"([{"assessment_values":{"1":"0.5"}}])", 400},
        {"POST", "/api/v1/assessment_values", post({{"1", 0.5}}), 400},              // value not a text
        {"POST", "/api/v1/assessment_values", post({{"1", "1.5"}}), 400},            // off the video scale
        {"POST", "/api/v1/assessment_values", post({{"2", "1"}}), 400},              // bilateral needs sides
        {"POST", "/api/v1/assessment_values", post({{"2", {{"left_value", "7"}}}}), 400}, // not an answer
        {"POST", "/api/v1/assessment_values", post({{"5", "1"}}), 400},              // answered through its parts
        {"POST", "/api/v1/assessment_values", post({{"x", "1"}}), 400},
        {"POST", "/api/v1/assessment_values", post({{"1", "0.5"}, {"99999", "1"}}), 404},
    };
    for (const auto& c : cases) {
        const Reply reply = server().request(c.method, c.target, c.body);
        EXPECT_EQ(reply.status, c.status) << c.method << " " << c.target << " " << c.body << " -> " << reply.body;
        const json envelope = reply.envelope();
        EXPECT_EQ(envelope["success"], false) << c.target;
        EXPECT_TRUE(envelope["error_message"].is_string()) << c.target;
    }
    // The last case pairs a valid answer for assessment 1 with an unknown id. That the list is
    // still empty shows that a submission is stored as a whole or not at all.
    EXPECT_TRUE(server().result("/api/v1/assessment_values?user_id=bad-input").empty());
}

// ---- stored values and what is derived from them ----

TEST_F(BackendTest, SubmittedValuesAreListedAndSurviveARestart) {
    // Declared before both servers, so it is destroyed after them and the database file outlives
    // its users. The restart needs a database of its own, because the shared server keeps running
    // on the other one.
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("restart.db"));
    const std::string user = "user with & and blanks";
    // The same user id encoded for a query: a blank becomes "+" and "&" becomes "%26". A plain "&"
    // would end the parameter after "user with ". In the JSON body the id is sent unencoded.
    const std::string query = "user_id=user+with+%26+and+blanks";
    json before;
    std::size_t assessmentCount = 0;
    {
        Backend first(database, mediaDir());
        // The port stays 0 until the server has reported one, so 0 here means it did not start.
        ASSERT_NE(first.port(), 0);
        assessmentCount = first.result("/api/v1/assessments").size();
        // Null stands for a side that was not answered, which is allowed as long as the sides are
        // named. Both sides together make one record, hence two stored values and not three.
        const json stored = first.submit(user, {{"1", "0.4"}, {"2", {{"left_value", "1"}, {"right_value", nullptr}}}});
        ASSERT_EQ(stored["result"].size(), 2u);

        before = first.result("/api/v1/assessment_values?" + query);
        ASSERT_EQ(before.size(), 2u);
        for (const auto& v : before) {
            expectUserValue(v);
            EXPECT_EQ(v["user_id"], user);
        }
        // The next checks rely on the order of the list, with assessment 1 before assessment 2.
        EXPECT_EQ(before[0]["assessment_id"], 1);
        EXPECT_EQ(before[0]["value"], "0.4");
        // Parses the stored text instead of comparing strings, so spacing and the order of the
        // keys do not matter.
        EXPECT_EQ(json::parse(before[1]["value"].get<std::string>()),
                  json({{"left_value", "1"}, {"right_value", nullptr}}));

        std::set<int> marked;
        for (const auto& a : first.result("/api/v1/assessments?" + query))
            if (a["has_user_data"] == true) marked.insert(a["id"].get<int>());
        // With a user id in the query, exactly the answered assessments are marked; an additional
        // mark fails as much as a missing one.
        EXPECT_EQ(marked, (std::set<int>{1, 2}));
        EXPECT_TRUE(first.result("/api/v1/assessment_values?user_id=someone-else").empty());
    }
    Backend second(database, mediaDir());
    ASSERT_NE(second.port(), 0);
    // The comparison includes ids and timestamps, so values written anew at the second start would
    // not pass.
    EXPECT_EQ(second.result("/api/v1/assessment_values?" + query), before);
    EXPECT_EQ(second.result("/api/v1/assessments").size(), assessmentCount); // seeding again adds nothing
}

TEST_F(BackendTest, ScoreFlagsAndPrescriptionsFollowTheSubmissions) {
    const std::string user = "derived";
    const std::string q = "?user_id=" + user;
    // Has to run before the first submission: a user without answers has score 0 and no flags.
    EXPECT_EQ(server().result("/api/v1/movement_health/score" + q)["movement_health_score"], 0);
    EXPECT_TRUE(server().result("/api/v1/body_segments/user_body_flags" + q).empty());

    // Shoulder Reach (2, shoulders) at its weakest on both sides; Toe Touch (4) at its best.
    server().submit(user, {{"2", {{"left_value", "0"}, {"right_value", "0"}}}, {"4", "3"}});
    // Asks the server again on every call, so it shows the state after the latest submission.
    // "none" means that the segment has no flag at all, which differs from any status.
    const auto flagOf = [&](const std::string& label) {
        for (const auto& f : server().result("/api/v1/body_segments/user_body_flags" + q)) {
            expectShape(f, {{"body_segment_id", T::Int}, {"status", T::Str}, {"label", T::Str}}, "flag");
            if (f["label"] == label) return f["status"].get<std::string>();
        }
        return std::string("none");
    };
    EXPECT_EQ(flagOf("Shoulders"), "RED");
    EXPECT_EQ(flagOf("Lower Back"), "GREEN");
    // No answer was given that concerns the knees, so there must be no flag, not a GREEN one.
    EXPECT_EQ(flagOf("Knees"), "none");
    const int weakScore = server().result("/api/v1/movement_health/score" + q)["movement_health_score"];
    // One answer at its weakest and one at its best end up halfway between 0 and 100.
    EXPECT_EQ(weakScore, 50);

    // Checks each segment and returns the exercise ids by segment label. A segment without
    // exercises gets no entry in the map, so at() throws for it and count() gives 0.
    const auto prescribed = [&](bool excludeEquipment) {
        std::map<std::string, std::vector<int>> bySegment;
        const json segments = server().result("/api/v1/body_segments/body_segment_exercises" + q +
                                              "&exclude_all_equipment=" + (excludeEquipment ? "true" : "false"));
        for (const auto& s : segments) {
            // The key has to be spelled exactly as the server sends it, "prescribed_execises".
            expectShape(s, {{"body_segment_id", T::Int}, {"status", T::Str}, {"label", T::Str}, {"prescribed_execises", T::Arr}},
                        "segment");
            for (const auto& e : s["prescribed_execises"]) {
                expectShape(e, {{"id", T::Int}, {"name", T::Str}, {"is_bilateral", T::Bool}, {"recommended_duration", T::Int},
                                {"exercise_video", T::Str}, {"exercise_image", T::Str}, {"exercise_audio_cue", T::Str},
                                {"exercise_audio_name", T::Str}, {"reason", T::Arr}, {"exercise_cues", T::Arr},
                                {"body_segment_id", T::Int}},
                            "prescribed exercise");
                for (const auto& c : e["exercise_cues"]) expectCue(c);
                EXPECT_EQ(e["body_segment_id"], s["body_segment_id"]);
                bySegment[s["label"]].push_back(e["id"]);
            }
            // A GREEN segment may be listed, but nothing is prescribed for it.
            if (s["status"] == "GREEN") {
                EXPECT_TRUE(s["prescribed_execises"].empty());
            }
        }
        return bySegment;
    };
    const auto withEquipment = prescribed(false);
    const auto bodyweightOnly = prescribed(true);
    ASSERT_EQ(withEquipment.at("Shoulders").size(), 3u);
    // Still three: leaving out equipment replaces exercises instead of shortening the list.
    ASSERT_EQ(bodyweightOnly.at("Shoulders").size(), 3u);
    // Band Pull-Apart (19) needs a resistance band.
    EXPECT_NE(std::find(withEquipment.at("Shoulders").begin(), withEquipment.at("Shoulders").end(), 19),
              withEquipment.at("Shoulders").end());
    EXPECT_EQ(std::find(bodyweightOnly.at("Shoulders").begin(), bodyweightOnly.at("Shoulders").end(), 19),
              bodyweightOnly.at("Shoulders").end());

    // A later, better answer replaces the earlier one.
    server().submit(user, {{"2", {{"left_value", "3"}, {"right_value", "3"}}}});
    EXPECT_EQ(flagOf("Shoulders"), "GREEN");
    // Only assessment 2 was sent again. The answer to Toe Touch from the first submission still
    // counts, and with both at their best the score is 100.
    EXPECT_EQ(server().result("/api/v1/movement_health/score" + q)["movement_health_score"], 100);
    EXPECT_EQ(prescribed(false).count("Shoulders"), 0u);
}

TEST_F(BackendTest, AnsweringEverySubAssessmentMarksThePrimaryAssessment) {
    const std::string user = "hinge";
    json primary;
    // Keeps the last assessment that has parts. If there is none, primary stays null and the
    // assertion below stops the test.
    for (const auto& a : server().result("/api/v1/assessments"))
        if (!a["sub_assessments"].empty()) primary = a;
    ASSERT_TRUE(primary.is_object());
    // True once the server lists a value for the primary assessment itself. The test never submits
    // one, so it can only come from the answers to the parts.
    const auto marked = [&] {
        for (const auto& v : server().result("/api/v1/assessment_values?user_id=" + user))
            if (v["assessment_id"] == primary["id"]) return true;
        return false;
    };
    const auto answerTo = [](const json& a) {
        // Takes the first listed answer. An assessment without listed answers gets "0.5", a
        // position on the video scale.
        return a["available_assessment_values"].empty() ? json("0.5") : a["available_assessment_values"][0]["value"];
    };
    const json& subs = primary["sub_assessments"];
    for (std::size_t i = 0; i < subs.size(); ++i) {
        // Checked before each submission, so the mark must not come early. With three parts it is
        // absent after 0, 1 and 2 answers, and the check after the loop wants it after the third.
        EXPECT_FALSE(marked()) << "after " << i << " of " << subs.size();
        // Each part goes in a request of its own, so the server has to combine answers stored at
        // different times.
        server().submit(user, {{std::to_string(subs[i]["id"].get<int>()), answerTo(subs[i])}});
    }
    EXPECT_TRUE(marked());
}

// ---- media ----

TEST_F(BackendTest, MediaIsServedWithRangesAndTheRightType) {
    const json assessment = server().result("/api/v1/assessments/1");
    const std::string url = assessment["assessment_video"];
    const std::string prefix = "http://127.0.0.1:" + std::to_string(server().port());
    // Makes sure that cutting off the prefix below leaves the path, since request() takes a path
    // and not a full URL.
    ASSERT_EQ(url.rfind(prefix, 0), 0u);
    const std::string path = url.substr(prefix.size());

    // The complete file is the reference: each range below is compared with the matching slice of
    // it.
    const Reply whole = server().request("GET", path, {}, std::nullopt); // media needs no key
    ASSERT_EQ(whole.status, 200);
    EXPECT_EQ(whole.header("content-type"), "video/mp4");
    EXPECT_EQ(whole.header("accept-ranges"), "bytes");
    const std::size_t size = whole.body.size();
    // The fixed ranges below start at 150 at the latest and end at 99 at the earliest, so they
    // need a file of more than 200 bytes.
    ASSERT_GT(size, 200u);
    // An MP4 file begins with a four-byte length followed by the box type "ftyp".
    EXPECT_EQ(whole.body.substr(4, 4), "ftyp");

    struct Case {
        std::string range;
        int status;
        std::size_t first, last;
    };
    // Both ends are inclusive, so 10-99 is 90 bytes. "-50" means the last 50 bytes, and an end
    // beyond the file is cut to size - 1, which holds for the 999999 case while the file has at
    // most 1000000 bytes. A start equal to size is one past the last byte and cannot be served.
    const std::vector<Case> cases = {
        {"bytes=0-0", 206, 0, 0},
        {"bytes=10-99", 206, 10, 99},
        {"bytes=100-", 206, 100, size - 1},
        {"bytes=-50", 206, size - 50, size - 1},
        {"bytes=150-999999", 206, 150, size - 1},
        {"bytes=" + std::to_string(size) + "-", 416, 0, 0},
    };
    for (const auto& c : cases) {
        // The extra header has to bring its own line end.
        const Reply reply = server().request("GET", path, {}, std::nullopt, "Range: " + c.range + "\r\n");
        ASSERT_EQ(reply.status, c.status) << c.range;
        if (c.status == 206) {
            EXPECT_EQ(reply.header("content-range"), "bytes " + std::to_string(c.first) + "-" + std::to_string(c.last) +
                                                         "/" + std::to_string(size)) << c.range;
            EXPECT_EQ(reply.body, whole.body.substr(c.first, c.last - c.first + 1)) << c.range;
        } else {
            // With no range to report, the header gives a star and the full size.
            EXPECT_EQ(reply.header("content-range"), "bytes */" + std::to_string(size));
        }
    }

    const json exercise = server().result("/api/v1/workout_templates/1/generate_workout?user_id=media")["workout_template_body"]
                              ["workout_blocks"][0]["exercises"][0]["exercise_data"];
    // The types are compared exactly here, so a wrong or extended content type fails.
    for (const auto& [key, type] : std::vector<std::pair<const char*, const char*>>{
             {"exercise_image_url", "image/jpeg"}, {"exercise_audio_name_url", "audio/mpeg"}, {"exercise_audio_cue_url", "audio/mpeg"}}) {
        const Reply reply = server().request("GET", exercise[key].get<std::string>().substr(prefix.size()), {}, std::nullopt);
        EXPECT_EQ(reply.status, 200) << key;
        EXPECT_EQ(reply.header("content-type"), type) << key;
    }
}

TEST_F(BackendTest, PathsOutsideTheMediaFolderAreRefused) {
    // Different ways to write the same escape: plain dots, encoded dots (%2e), encoded slashes
    // (%2f) and backslashes (%5c), a double slash that could turn into an absolute path, and the
    // planted link. The last row asks for folders and a missing file, which must not be answered
    // with content either.
    const std::vector<std::string> targets = {
        "/media/../secret.txt",        "/media/%2e%2e/secret.txt",   "/media/..%2fsecret.txt",
        "/media/videos/../../secret.txt", "/media/videos/%2e%2e/%2e%2e/secret.txt", "/media/%2fetc%2fpasswd",
        "/media//etc/passwd",          "/media/link-to-secret.txt",  "/media/..%5csecret.txt",
        "/media/",                     "/media/videos",              "/media/missing.mp4",
    };
    for (const auto& target : targets) {
        // get() sends the valid key, so a refusal here cannot come from the authorization.
        const Reply reply = server().request("GET", target);
        // Any 4xx will do, since a forbidden path and a missing file may be answered differently.
        // A 5xx would mean that the path upset the server instead of being refused.
        EXPECT_GE(reply.status, 400) << target;
        EXPECT_LT(reply.status, 500) << target;
        EXPECT_EQ(reply.body.find("TOP-SECRET"), std::string::npos) << target;
        // "root:" is how /etc/passwd usually begins on Unix systems.
        EXPECT_EQ(reply.body.find("root:"), std::string::npos) << target;
    }
}

// ---- workout generation ----

TEST_F(BackendTest, GenerationIsDeterministicAndHonoursTheBuilderAttributes) {
    // area is the plain text expected in the answer, areaQuery the same text encoded for the URL.
    // An empty equipment set means that the workout must do without any.
    struct Case {
        int minutes;
        std::string area, areaQuery, modality;
        std::set<int> equipment;
    };
    const std::vector<Case> cases = {
        {20, "Lower Body", "Lower+Body", "Strength", {}},
        {30, "Upper Body", "Upper+Body", "Strength", {1, 2}},
        {10, "Core", "Core", "Cardio", {}},
        {45, "Full Body", "Full+Body", "Mobility", {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        std::string target = "/api/v1/workout_templates/generate_workout_from_attributes?duration=" + std::to_string(c.minutes) +
                             "&area_of_body=" + c.areaQuery + "&modality=" + c.modality + "&user_id=gen";
        // Equipment 2 adds "&available_equipment%5B2%5D=2", which decodes to
        // available_equipment[2]=2.
        for (const int id : c.equipment)
            target += "&available_equipment%5B" + std::to_string(id) + "%5D=" + std::to_string(id);
        const json workout = server().result(target);
        expectWorkout(workout);
        EXPECT_EQ(server().result(target), workout) << target; // same request, same workout
        const json& body = workout["workout_template_body"];
        EXPECT_EQ(body["workout_area_of_body"], c.area);
        EXPECT_EQ(body["workout_modality"], c.modality);
        const int seconds = body["workout_duration"];
        // The stated duration must be the sum over the blocks, not the number of minutes asked
        // for.
        EXPECT_EQ(seconds, blocksSeconds(body));
        // The length may lie between half and five quarters of the request: for 20 minutes, 600 to
        // 1500 seconds. Multiplying before dividing keeps the integer arithmetic exact.
        EXPECT_GE(seconds, c.minutes * 60 / 2) << target;
        EXPECT_LE(seconds, c.minutes * 60 * 5 / 4) << target;
        // Not every block has to match the chosen modality, but at least one must consist entirely
        // of it.
        bool circuitOfTheFocus = false;
        std::set<std::string> labels;
        for (const auto& block : body["workout_blocks"]) {
            // Starts as false for an empty block, which would otherwise count as a match without a
            // single exercise.
            bool allOfFocus = !block["exercises"].empty();
            for (const auto& e : block["exercises"]) {
                allOfFocus = allOfFocus && e["exercise_type"] == c.modality;
                for (const auto& eq : e["exercise_data"]["exercise_equipment"]) {
                    // Every piece of equipment used must be among those offered; with an empty set
                    // the first one found fails.
                    EXPECT_TRUE(c.equipment.count(eq["id"].get<int>())) << target << ": " << e["exercise_data"]["name"];
                    labels.insert(eq["label"].get<std::string>());
                }
            }
            circuitOfTheFocus |= allOfFocus;
        }
        EXPECT_TRUE(circuitOfTheFocus) << target;
        // Compared as sets, so order does not matter: the list must name all equipment used in the
        // exercises and nothing else.
        EXPECT_EQ(std::set<std::string>(body["required_equipment_labels"].begin(), body["required_equipment_labels"].end()), labels);
    }
    // Other answers give another workout.
    const auto bodyOf = [&](const std::string& query) {
        // Takes only the body, so ids and timestamps of the outer record cannot make two equal
        // workouts look different.
        return server().result("/api/v1/workout_templates/generate_workout_from_attributes?" + query)["workout_template_body"];
    };
    EXPECT_NE(bodyOf("duration=20&area_of_body=Lower+Body&modality=Strength&user_id=gen"),
              bodyOf("duration=20&area_of_body=Upper+Body&modality=Strength&user_id=gen"));
}

TEST_F(BackendTest, TemplatesAreFilteredByTagAndGenerateTheirOwnWorkout) {
    const json all = server().result("/api/v1/workout_templates/list");
    const json recommended = server().result("/api/v1/workout_templates/list?tags=recommended");
    ASSERT_FALSE(recommended.empty());
    // Some templates must lack the tag; otherwise a server that ignores the filter would pass.
    EXPECT_LT(recommended.size(), all.size());
    for (const auto& t : recommended) {
        const auto& tags = t["tags"];
        EXPECT_NE(std::find(tags.begin(), tags.end(), "recommended"), tags.end()) << t["name"];
    }
    // An unknown tag is no error but gives an empty list.
    EXPECT_TRUE(server().result("/api/v1/workout_templates/list?tags=no-such-tag").empty());

    const json& chosen = all[3];
    const std::string target = "/api/v1/workout_templates/" + std::to_string(chosen["id"].get<int>()) + "/generate_workout?user_id=tpl";
    const json workout = server().result(target);
    expectWorkout(workout);
    // Same request, same record, as for workouts built from attributes.
    EXPECT_EQ(server().result(target), workout);
    const json& body = workout["workout_template_body"];
    EXPECT_EQ(body["workout_name"], chosen["name"]);
    EXPECT_EQ(body["workout_modality"], chosen["modality"]);
    int exercises = 0;
    for (const auto& block : body["workout_blocks"]) exercises += static_cast<int>(block["exercises"].size());
    // num_exercises counts the entries of all blocks once, without the repetitions: blocks with 2,
    // 4 and 3 exercises make 9, however often each is repeated.
    EXPECT_EQ(exercises, chosen["num_exercises"]);
}

} // namespace
