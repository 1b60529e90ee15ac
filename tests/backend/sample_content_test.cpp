// The sample content the module's screens are tried on: workouts that last what they say, the
// workout, flag, score and prescription cases, and a long template list on request.
#include "backend_harness.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace kinora::backend::testing;

namespace {

// Adds duration and rest over a block's exercises and multiplies by its repetitions. Exercises of
// 30+10 and 40+20 seconds make a round of 100, and three repetitions make 300. A block with 0
// repetitions adds nothing, whatever exercises it holds.
int workoutSeconds(const json& body) {
    int seconds = 0;
    for (const auto& block : body["workout_blocks"]) {
        int round = 0;
        for (const auto& e : block["exercises"])
            round += e["duration"].get<int>() + e["rest"].get<int>();
        seconds += round * block["number_of_repetitions"].get<int>();
    }
    return seconds;
}

// Compares in whole numbers by scaling the difference by ten, which avoids a rounded division. For
// 20 minutes the target is 1200 seconds, so 1080 to 1320 pass, both ends included.
bool withinTenPercent(int seconds, int minutes) {
    return std::abs(seconds - minutes * 60) * 10 <= minutes * 60;
}

// Writes spaces as plus signs, as form-encoded queries do. Other characters pass through
// unchanged, so the text must not contain any that need escaping.
std::string queryForm(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '+');
    return text;
}

// The suite set-up runs once, so the TEST_F cases here share one backend. What one of them submits
// is still there for the next, and a test that counts rows has to take its own baseline first.
class SampleContentTest : public BackendSuite {
protected:
    static void SetUpTestSuite() {
        createFolder();
        startBackend(QStringLiteral(KINORA_BACKEND_MEDIA_DIR));
    }
};

// ---- workouts ----

TEST_F(SampleContentTest, BuilderWorkoutsLastTheChosenLengthAndSaySo) {
    // The choices come from the server itself, so a duration, modality or body area added there is
    // covered without a change here.
    const json attributes = server().result("/api/v1/workout_templates/attributes");
    // The first choice sends no equipment parameter at all. The second sends entries 1, 2 and 4
    // with the square brackets of their keys percent-encoded as %5B and %5D.
    const std::vector<std::string> equipmentChoices = {
        "",
        "&available_equipment%5B1%5D=1&available_equipment%5B2%5D=2&available_equipment%5B4%5D=4"};
    for (const auto& minutes : attributes["Duration"]) {
        for (const auto& modality : attributes["Modality"]) {
            for (const auto& area : attributes["Area_of_body"]) {
                for (const auto& equipment : equipmentChoices) {
                    const std::string target =
                        "/api/v1/workout_templates/generate_workout_from_attributes?duration=" +
                        minutes.dump() + "&area_of_body=" + queryForm(area) +
                        "&modality=" + queryForm(modality) + "&user_id=len" + equipment;
                    const json body = server().result(target)["workout_template_body"];
                    const int seconds = body["workout_duration"];
                    // The stated length must equal the sum over the blocks exactly; only the
                    // comparison with the chosen minutes has a tolerance.
                    EXPECT_EQ(seconds, workoutSeconds(body)) << target;
                    EXPECT_TRUE(withinTenPercent(seconds, minutes))
                        << target << ": " << seconds << " s";
                    const std::string description = body["workout_description"];
                    // Searching backwards from position 0 can match only at the very start, so
                    // this is a prefix test. For 20 minutes the text has to begin with "A
                    // 20-minute ".
                    EXPECT_EQ(description.rfind("A " + minutes.dump() + "-minute ", 0), 0u)
                        << target << ": " << description;
                }
            }
        }
    }
}

TEST_F(SampleContentTest, TemplateWorkoutsLastTheListedLength) {
    for (const auto& t : server().result("/api/v1/workout_templates/list")) {
        const std::string target =
            "/api/v1/workout_templates/" + t["id"].dump() + "/generate_workout?user_id=len";
        const json body = server().result(target)["workout_template_body"];
        const int seconds = body["workout_duration"];
        EXPECT_EQ(seconds, workoutSeconds(body)) << t["name"];
        // The listed duration is in minutes, while the generated body counts seconds.
        EXPECT_TRUE(withinTenPercent(seconds, t["duration"]))
            << t["name"] << ": " << seconds << " s";
        EXPECT_EQ(body["workout_description"], t["description"]) << t["name"];
    }
}

TEST_F(SampleContentTest, TemplatesCoverTheListAndPlayerCases) {
    const json templates = server().result("/api/v1/workout_templates/list");
    // Compares tags exactly, including case, which is what lets the test tell "Mobility" from
    // "mobility".
    const auto hasTag = [](const json& t, const char* tag) {
        return std::find(t["tags"].begin(), t["tags"].end(), tag) != t["tags"].end();
    };
    // Each flag is raised by the first template that shows its case and stays raised. The cases
    // may be spread over different templates, but each has to occur at least once.
    bool twoCategories = false, capitalisedTag = false, lowerCaseTag = false, noPicture = false;
    bool repeatedBlock = false, skippedBlock = false, noEquipment = false;
    for (const auto& t : templates) {
        // Both tags must sit on the same template; one template for each would not count.
        twoCategories |= hasTag(t, "strength") && hasTag(t, "cardio");
        capitalisedTag |= hasTag(t, "Mobility");
        lowerCaseTag |= hasTag(t, "mobility");
        noPicture |= t["link_to_image"] == "";
        // Equipment and blocks are read from the generated workout rather than the list entry, so
        // a workout is generated for each template.
        const json body =
            server().result("/api/v1/workout_templates/" + t["id"].dump() +
                            "/generate_workout?user_id=cases")["workout_template_body"];
        noEquipment |= body["required_equipment_labels"].empty();
        for (const auto& block : body["workout_blocks"]) {
            repeatedBlock |= block["number_of_repetitions"] > 1;
            // A skipped block must still hold exercises, otherwise an empty block would pass for
            // one.
            skippedBlock |= block["number_of_repetitions"] == 0 && !block["exercises"].empty();
        }
    }
    EXPECT_TRUE(twoCategories) << "a template in two categories";
    EXPECT_TRUE(capitalisedTag && lowerCaseTag) << "a tag differing only in case";
    EXPECT_TRUE(noPicture) << "a template without picture";
    EXPECT_TRUE(repeatedBlock) << "a block with repetitions";
    EXPECT_TRUE(skippedBlock) << "a block with 0 repetitions";
    EXPECT_TRUE(noEquipment) << "a workout without required equipment";
}

// Starts a backend of its own, because the template count is a start option and the suite's shared
// backend is started without it.
TEST(SampleContentLongList, ServesTheTemplateCountAskedFor) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Backend backend(dir.filePath(QStringLiteral("long.db")),
                          QStringLiteral(KINORA_BACKEND_MEDIA_DIR),
                          BackendOptions{{QStringLiteral("--templates"), QStringLiteral("200")}});
    ASSERT_NE(backend.port(), 0);
    const json templates = backend.result("/api/v1/workout_templates/list");
    // Fatal on a mismatch, as back() below needs a list that is not empty.
    ASSERT_EQ(templates.size(), 200u);
    // Sets drop duplicates, so 200 entries in each prove that no id and no name occurs twice.
    std::set<int> ids;
    std::set<std::string> names;
    for (const auto& t : templates) {
        ids.insert(t["id"].get<int>());
        names.insert(t["name"].get<std::string>());
    }
    EXPECT_EQ(ids.size(), 200u);
    EXPECT_EQ(names.size(), 200u);
    // Generating from the last entry shows that the far end of the long list can be used and not
    // just listed.
    const json& last = templates.back();
    const json body = backend.result("/api/v1/workout_templates/" + last["id"].dump() +
                                     "/generate_workout?user_id=u");
    EXPECT_EQ(body["workout_template_body"]["workout_name"], last["name"]);
}

// ---- sample users ----

TEST_F(SampleContentTest, SampleUsersShowTheScoreAndFlagCases) {
    // Both flag limits are inclusive: 4 and 4 ask for exactly four flags, while an upper limit of
    // 99 leaves the count practically open.
    struct Case {
        std::string userId;
        std::size_t minFlags, maxFlags;
        bool upperCaseStatuses;
    };
    const std::vector<Case> cases = {
        {"flags-four", 4, 4, true},
        {"flags-six", 5, 99, true},
        {"flags-title-case", 1, 99, false},
    };
    for (const auto& c : cases) {
        const json flags =
            server().result("/api/v1/body_segments/user_body_flags?user_id=" + c.userId);
        EXPECT_GE(flags.size(), c.minFlags) << c.userId;
        EXPECT_LE(flags.size(), c.maxFlags) << c.userId;
        // One status outside the three capitalised words turns upper false for good. An empty list
        // would leave it true, but the lower limit on the count already rejects that.
        bool upper = true, red = false;
        for (const auto& f : flags) {
            const std::string status = f["status"];
            upper = upper && (status == "RED" || status == "YELLOW" || status == "GREEN");
            red = red || status == "Red";
        }
        EXPECT_EQ(upper, c.upperCaseStatuses) << c.userId << ": " << flags.dump();
        // Not being upper case could mean any spelling, so this user must also show "Red" in
        // exactly that form.
        if (!c.upperCaseStatuses) {
            EXPECT_TRUE(red) << flags.dump();
        }
        EXPECT_TRUE(server()
                        .result("/api/v1/movement_health/score?user_id=" +
                                c.userId)["movement_health_score"]
                        .is_number_integer());
    }
    // A missing score and a null score are separate cases: here the key must not exist at all,
    // below it must exist and hold null.
    const json absent = server().result("/api/v1/movement_health/score?user_id=score-absent");
    EXPECT_TRUE(absent.is_object() && !absent.contains("movement_health_score")) << absent.dump();
    const json null = server().result("/api/v1/movement_health/score?user_id=score-null");
    // The order matters: contains has to come first, because reading a missing key from a const
    // json object is not allowed.
    EXPECT_TRUE(null.contains("movement_health_score") && null["movement_health_score"].is_null())
        << null.dump();
}

TEST_F(SampleContentTest, SampleUserShowsThePrescriptionCases) {
    const json segments = server().result(
        "/api/v1/body_segments/"
        "body_segment_exercises?user_id=prescriptions-edge&exclude_all_equipment=true");
    bool emptyLabel = false, withoutExercises = false, withoutPicture = false;
    // Maps each exercise id to the segments that prescribe it. The inner set keeps an exercise
    // repeated within one segment from counting as two segments.
    std::map<int, std::set<int>> segmentsOfExercise;
    for (const auto& s : segments) {
        emptyLabel |= s["label"] == "";
        withoutExercises |= s["prescribed_execises"].empty();
        for (const auto& e : s["prescribed_execises"]) {
            // An empty image string on a single exercise is enough to show the case.
            withoutPicture |= e["exercise_image"] == "";
            segmentsOfExercise[e["id"].get<int>()].insert(s["body_segment_id"].get<int>());
        }
    }
    EXPECT_TRUE(emptyLabel) << segments.dump();
    EXPECT_TRUE(withoutExercises) << segments.dump();
    EXPECT_TRUE(withoutPicture) << segments.dump();
    EXPECT_TRUE(std::any_of(segmentsOfExercise.begin(), segmentsOfExercise.end(),
                            [](const auto& entry) { return entry.second.size() >= 2; }))
        << "an exercise under two segments";
}

TEST_F(SampleContentTest, SampleAnswersArePlantedOnceAndOnlyForSampleUsers) {
    // The baseline is taken before the submission below, so the comparison does not depend on how
    // many answers are planted.
    const std::size_t planted =
        server().result("/api/v1/assessment_values?user_id=flags-four").size();
    EXPECT_GT(planted, 0u);
    // An ordinary user id must start without any answers.
    EXPECT_TRUE(server().result("/api/v1/assessment_values?user_id=walker").empty());
    server().submit("flags-four", {{"4", "3"}});
    // A second backend on the same database file plays the restart. Planting again would push the
    // count above planted + 1, and losing the submitted answer would leave it at planted.
    const Backend restarted(databasePath(), QStringLiteral(KINORA_BACKEND_MEDIA_DIR));
    ASSERT_NE(restarted.port(), 0);
    EXPECT_EQ(restarted.result("/api/v1/assessment_values?user_id=flags-four").size(), planted + 1)
        << "a restart neither plants again nor drops the user's own answers";
}

}  // namespace
