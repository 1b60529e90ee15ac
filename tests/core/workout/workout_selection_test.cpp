// The ready-made workouts and the session builder's questions.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/error/error_text.h"
#include "core/records/sample_json.h"
#include "core/repositories/repository_fixture.h"
#include "features/workout/presentation/builder/controllers/buildr_session_input_controller.h"
#include "features/workout/presentation/minis/controllers/workout_pregenerated_controller.h"
#include "navigation/router_provider.h"

namespace kinora {
namespace {

using samples::Json;

// A sample template with its name and tags replaced; the tags decide which categories it falls
// into.
Json templateJson(std::int64_t id, std::vector<std::string> tags) {
    Json json = samples::workoutTemplateJson(id);
    json["name"] = "T" + std::to_string(id);
    json["tags"] = tags;
    return json;
}

Json category(const std::string& name, std::vector<std::string> tags) {
    return Json{{"name", name}, {"tags", tags}};
}

// Keeps the order of the templates, so comparing the result also checks their sorting.
std::vector<std::int64_t> ids(const std::vector<WorkoutTemplate>& templates) {
    std::vector<std::int64_t> result;
    for (const auto& workoutTemplate : templates) {
        result.push_back(workoutTemplate.id);
    }
    return result;
}

/// "X[t1]:[1, 2] Y[t2, t5]:[3]": each row's name, tags and templates
std::string rows(const std::vector<WorkoutCategory>& categories) {
    std::string text;
    for (const auto& row : categories) {
        // The space goes before each row but the first, so no rows at all give an empty text,
        // which the cases write as "".
        text += (text.empty() ? "" : " ") + row.name + toText(row.tags) + ":" +
                toText(ids(row.workoutTemplates));
    }
    return text;
}

// Runs the ready-made workouts screen against queued replies. `watching` stands for the open
// screen: while it is held, a host message loads the lists again, and `enter()` replaces it to
// start from nothing.
class PregeneratedWorkoutsTest : public RepositoryTest {
protected:
    // Sends a full host message and not just the categories. The message itself causes the reload,
    // even when it repeats the same values.
    void setCategories(std::vector<Json> categories) {
        ModuleKeysUpdate update;
        update.apiKey = "key-1";
        update.apiBaseUrl = "https://api.test";
        update.userId = "u-1";
        update.workoutCategories = std::move(categories);
        store.notifier(moduleKeysManagerProvider).updateModuleKeys(update);
    }
    Loadable<WorkoutPregeneratedState> load(const Json& recommended, const Json& all) {
        // The recommended list is requested first, so its reply must be the first in the queue;
        // swapped, the two lists would change places without an error.
        server.replyResult(recommended);
        server.replyResult(all);
        enter();
        return store.read(workoutPregeneratedControllerProvider);
    }
    /// Shows the screen anew (every entry loads again).
    void enter() {
        // The old subscription has to go and the loop has to run before the new one is made;
        // otherwise the screen could find the state of the previous load still there.
        watching = {};
        loop.runPending();
        watching = store.listen(workoutPregeneratedControllerProvider, [](const auto*, const auto&) {});
        loop.runPending();
    }
    Loadable<WorkoutPregeneratedState> current() {
        return store.read(workoutPregeneratedControllerProvider);
    }
    Subscription watching;
};

TEST_F(PregeneratedWorkoutsTest, FillsTheHostsCategoriesOrShowsEveryTemplate) {
    // Besides the input, each case gives the three places a template can end up in and the kind of
    // content to show. For example, with X asking for t1 and Y for t2 or t5, a template tagged t1
    // and t2 lands in both rows and one tagged t5 in Y alone: "X[t1]:[1] Y[t2, t5]:[1, 2]". One
    // match is enough, and the order of the templates is kept.
    const struct {
        const char* name;
        std::vector<Json> categories;
        std::vector<Json> templates;
        std::vector<std::int64_t> recommended;
        std::vector<std::int64_t> grid;
        std::string rows;
        WorkoutPregeneratedContentKind shown;
    } cases[] = {
        {"no categories: every template in the grid, no recommended section",
         {},
         {templateJson(1, {"a"}), templateJson(2, {"b"}), templateJson(3, {})},
         {2}, {1, 2, 3}, "", WorkoutPregeneratedContentKind::grid},
        {"a category without match is left out; an unmatched template is nowhere",
         {category("X", {"t1"}), category("Y", {"t9"})},
         {templateJson(1, {"t1", "t2"}), templateJson(2, {"t3"})},
         {}, {}, "X[t1]:[1]", WorkoutPregeneratedContentKind::recommendedAndCategories},
        {"a template in every category it matches",
         {category("X", {"t1"}), category("Y", {"t2", "t5"})},
         {templateJson(1, {"t1", "t2"}), templateJson(2, {"t5"})},
         {}, {}, "X[t1]:[1] Y[t2, t5]:[1, 2]", WorkoutPregeneratedContentKind::recommendedAndCategories},
        {"tags match with their letter case",
         {category("X", {"yoga"})},
         {templateJson(1, {"Yoga"}), templateJson(2, {"yoga"})},
         {}, {}, "X[yoga]:[2]", WorkoutPregeneratedContentKind::recommendedAndCategories},
        {"categories without any match: empty although the backend has templates",
         {category("X", {"t9"})},
         {templateJson(1, {"t1"})},
         {}, {}, "", WorkoutPregeneratedContentKind::empty},
        {"the recommended list is never filtered by the categories",
         {category("X", {"t9"})},
         {templateJson(1, {"t1"})},
         {1}, {}, "", WorkoutPregeneratedContentKind::recommendedAndCategories},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setCategories(c.categories);
        Json recommended = Json::array();
        for (const auto id : c.recommended) {
            // These carry the tag "recommended" and none of the categories' tags, so a filter
            // applied to them by mistake would empty the list.
            recommended.push_back(templateJson(id, {"recommended"}));
        }
        const auto value = load(recommended, Json(c.templates));
        ASSERT_TRUE(value.hasData()) << errorText(value.error());
        EXPECT_EQ(ids(value.value().recommendedWorkouts), c.recommended);
        // The grid is filled only if the host gave no categories at all. Categories that match
        // nothing leave it empty, and then neither the rows nor the grid show the backend's
        // templates.
        EXPECT_EQ(ids(value.value().workouts), c.grid);
        EXPECT_EQ(rows(value.value().categoriesWithWorkouts), c.rows);
        // The recommended list alone can keep the screen from being empty, as in the last case,
        // but it does not replace the grid in the first, where template 2 is recommended too.
        EXPECT_EQ(contentKind(value.value()), c.shown);
    }
}

TEST_F(PregeneratedWorkoutsTest, AsksForTheRecommendedThenForAllWithoutUser) {
    load(Json::array(), Json::array());
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0].url(), "https://api.test/api/v1/workout_templates/list?tags=recommended");
    // The second request has neither a tag nor a user id, so its list may repeat templates of the
    // first.
    EXPECT_EQ(server.requests()[1].url(), "https://api.test/api/v1/workout_templates/list");
}

TEST_F(PregeneratedWorkoutsTest, EveryHostMessageLoadsAgainWithoutMovingTheRouter) {
    // `before` and `after` are the categories of two messages in a row. The second case sends
    // equal ones, which must load again all the same.
    const struct {
        const char* name;
        std::vector<Json> before;
        std::vector<Json> after;
        std::string rows;
        std::vector<std::int64_t> grid;
    } cases[] = {
        {"other categories", {}, {category("X", {"t1"})}, "X[t1]:[1, 2]", {}},
        {"the same categories again", {category("X", {"t1"})}, {category("X", {"t1"})}, "X[t1]:[1, 2]", {}},
        {"no categories again", {}, {}, "", {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setCategories(c.before);
        // The first load knows template 1 alone; template 2 comes with the second pair of replies,
        // so seeing it proves that a new load took place.
        load(Json::array(), Json::array({templateJson(1, {"t1"})}));
        const std::size_t requestsBefore = server.requests().size();
        int routerChanges = 0;
        // Held until the end of the case, so it covers the message and the reload that follows.
        const Subscription router =
            store.listen(routerProvider, [&routerChanges](const auto*, const auto&) { ++routerChanges; });

        // Queued before the message, because the reload it causes sends both requests when the
        // loop next runs.
        server.replyResult(Json::array());
        server.replyResult(Json::array({templateJson(1, {"t1"}), templateJson(2, {"t1"})}));
        setCategories(c.after);
        loop.runPending();

        const auto value = current();
        ASSERT_TRUE(value.hasData());
        EXPECT_EQ(rows(value.value().categoriesWithWorkouts), c.rows);
        EXPECT_EQ(ids(value.value().workouts), c.grid);
        // Two requests make exactly one reload; a message that set off a load for each changed
        // field would give more.
        EXPECT_EQ(server.requests().size() - requestsBefore, 2u);
        EXPECT_EQ(routerChanges, 0) << "the router observes no field that the message changed";
        // Let go before the next case, whose first message would otherwise reload an open screen
        // before its replies are queued.
        watching = {};
        loop.runPending();
    }
}

TEST_F(PregeneratedWorkoutsTest, FailsOnABadCategoryOrTheFirstRequestWithoutSendingTheSecond) {
    setCategories({Json{{"tags", {"t1"}}}});
    enter();
    EXPECT_TRUE(current().hasError()) << "a category without a name";
    // The categories are read before anything is sent, so a bad one costs no request.
    EXPECT_EQ(server.requests().size(), 0u);

    setCategories({});
    // A single reply, for the recommended list. Its failure ends the load, so the list of all
    // templates needs none.
    server.reply(500, "");
    enter();
    EXPECT_TRUE(current().hasError());
    // Still 1 in total: the bad category above sent nothing, and this load stopped after its first
    // request.
    EXPECT_EQ(server.requests().size(), 1u);
}

// ---- the session builder ----

class SessionBuilderTest : public RepositoryTest {
protected:
    void load(const Json& attributes, const Json& equipment) {
        server.replyResult(attributes);
        server.replyResult(equipment);
        watching = store.listen(buildrSessionInputControllerProvider, [](const auto*, const auto&) {});
        // Whether the button is enabled is derived from the questions by a provider of its own;
        // observing it keeps it up to date through the taps that follow.
        valid = store.listen(validWorkoutBuildrProvider, [](const bool*, const bool&) {});
        loop.runPending();
    }
    void loadDefault() {
        // Modality comes first here but becomes the last question, and Band has a higher id than
        // Kettlebell, so the backend's order differs from the order by id. Several tests rely on
        // that difference.
        load(Json{{"Modality", {"Strength", "Mobility"}},
                  {"Duration", {20, 40}},
                  {"Area_of_body", {"Upper Body", "Lower Body"}}},
             Json::array({Json{{"id", 8}, {"label", "Band"}}, Json{{"id", 3}, {"label", "Kettlebell"}}}));
    }
    BuildrSessionInputController& builder() { return store.notifier(buildrSessionInputControllerProvider); }
    // Returns a copy of the current list; a tap made afterwards shows only in a new call.
    std::vector<WorkoutQuestion> questions() { return store.read(buildrSessionInputControllerProvider).value(); }
    /// Taps the answer described `description` of question `questionId`.
    void tap(std::int64_t questionId, const std::string& description) {
        // The loop holds the list returned by `questions()` until it ends, so `answer` stays valid
        // while the tap changes the controller's state.
        for (const auto& question : questions()) {
            for (const auto& answer : question.answers) {
                // Both are compared because a description need not be unique across questions.
                if (question.id == questionId && answer.description == description) {
                    builder().toggleAnswer(answer, question.multipleChoice);
                    return;
                }
            }
        }
        // Reached when nothing matched, so a misspelt answer is reported here and not as a
        // puzzling result later in the test.
        FAIL() << "no answer " << description;
    }
    std::vector<std::string> summaries() {
        std::vector<std::string> result;
        for (const auto& question : questions()) {
            result.push_back(question.answersSelected);
        }
        return result;
    }
    std::vector<bool> enabled() {
        const auto list = questions();
        std::vector<bool> result;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // A tile's state depends on its neighbours, which is why the whole list is passed
            // along with the position.
            result.push_back(isQuestionEnabled(list, i));
        }
        return result;
    }
    bool isValid() {
        // The derived value follows the taps only once the loop has run; read directly after a
        // tap, it could still be the earlier one.
        loop.runPending();
        return store.read(validWorkoutBuildrProvider);
    }
    Subscription watching;
    Subscription valid;
};

TEST_F(SessionBuilderTest, MakesTheFourQuestionsFromTheBackendsListsInOrder) {
    loadDefault();
    const auto list = questions();
    // Must hold before the loop below, which indexes the list from 0 to 3.
    ASSERT_EQ(list.size(), 4u);
    // The answers of Time, Body Area and Focus are numbered by position, 0 and 1, while Equipment
    // keeps the backend's ids 8 and 3. Time shows "20 min" but holds the bare "20", the form the
    // request needs.
    const struct {
        const char* type;
        const char* question;
        bool multiple;
        std::vector<std::string> descriptions;
        std::vector<std::string> values;
        std::vector<std::int64_t> ids;
    } expected[] = {
        {"Time", "Select the length of your session:", false, {"20 min", "40 min"}, {"20", "40"}, {0, 1}},
        {"Equipment", "Select the equipment available to you.", true, {"Band", "Kettlebell"}, {"Band", "Kettlebell"}, {8, 3}},
        {"Body Area", "Choose what area to work on this session:", false, {"Upper Body", "Lower Body"}, {"Upper Body", "Lower Body"}, {0, 1}},
        {"Focus", "Choose what area to work on this session:", false, {"Strength", "Mobility"}, {"Strength", "Mobility"}, {0, 1}},
    };
    for (std::size_t q = 0; q < 4; ++q) {
        SCOPED_TRACE(expected[q].type);
        // A question's id equals its position, so `tap(0, ...)` and `summaries()[0]` speak of the
        // same question.
        EXPECT_EQ(list[q].id, static_cast<std::int64_t>(q));
        EXPECT_EQ(list[q].type, expected[q].type);
        EXPECT_EQ(list[q].question, expected[q].question);
        EXPECT_EQ(list[q].multipleChoice, expected[q].multiple);
        EXPECT_EQ(list[q].answersSelected, "");
        std::vector<std::string> descriptions, values;
        std::vector<std::int64_t> answerIds;
        for (const auto& answer : list[q].answers) {
            descriptions.push_back(answer.description);
            values.push_back(answer.value);
            answerIds.push_back(answer.id);
            EXPECT_EQ(answer.questionId, list[q].id);
            EXPECT_FALSE(answer.selected);
        }
        EXPECT_EQ(descriptions, expected[q].descriptions);
        EXPECT_EQ(values, expected[q].values);
        EXPECT_EQ(answerIds, expected[q].ids);
    }
    EXPECT_EQ(list[0].icon, "assets/clock_icon.svg");
    EXPECT_EQ(list[3].icon, "assets/type_icon.svg");
}

TEST_F(SessionBuilderTest, SingleChoiceReplacesMultipleChoiceAddsAndSummariesKeepBackendOrder) {
    loadDefault();
    tap(0, "20 min");
    // Choosing another answer drops the first; the summary would read "20 min" and "40 min"
    // together if it were added.
    tap(0, "40 min");
    EXPECT_EQ(summaries()[0], "40 min");
    tap(0, "40 min");
    EXPECT_EQ(summaries()[0], "") << "a second tap un-chooses";

    tap(1, "Kettlebell");
    // Tapped in the reverse of the backend's order, to tell the two orders apart in the summary.
    tap(1, "Band");
    EXPECT_EQ(summaries()[1], "Band\nKettlebell") << "backend order, not tapping order";
    // The id appears twice, inside the key's brackets and as the value, and 8 stays before 3:
    // neither the ids nor the taps set the order.
    EXPECT_EQ(builder().selectedEquipment(),
              (QueryParameters{{"available_equipment[8]", "8"}, {"available_equipment[3]", "3"}}));
}

TEST_F(SessionBuilderTest, EachTileOpensOnlyOnceTheOneBeforeIsAnswered) {
    loadDefault();
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, false}));
    tap(0, "20 min");
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, false}));
    // Taking the answer back closes the next tile again, so the state follows the current answers
    // and not what was once opened.
    tap(0, "20 min");
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(SessionBuilderTest, FourChosenAnswersEnableTheButtonAndSelectedHoldsBackendKeysInOrder) {
    loadDefault();
    EXPECT_EQ(builder().selectedEquipment(), QueryParameters{});
    // Body Area is answered first although its tile is still closed: `toggleAnswer` does not check
    // whether a question is enabled, that is left to the screen.
    tap(2, "Lower Body");
    tap(0, "40 min");
    tap(1, "Band");
    EXPECT_FALSE(isValid()) << "three answers";
    tap(1, "Kettlebell");
    // The answers are counted, not the questions: Lower Body, 40 min, Band and Kettlebell make
    // four while Focus has none.
    EXPECT_TRUE(isValid()) << "four answers, no focus";
    // Follows the order of the questions, although Lower Body was tapped before 40 min. An
    // unanswered question is left out, and the equipment is absent because `selectedEquipment()`
    // delivers it separately.
    EXPECT_EQ(builder().selected(), (QueryParameters{{"duration", "40"}, {"area_of_body", "Lower Body"}}));
    tap(3, "Mobility");
    EXPECT_EQ(builder().selected(),
              (QueryParameters{{"duration", "40"}, {"area_of_body", "Lower Body"}, {"modality", "Mobility"}}));
}

TEST_F(SessionBuilderTest, WithoutEquipmentTheButtonNeverEnables) {
    load(Json{{"Modality", {"Strength"}}, {"Duration", {20}}, {"Area_of_body", {"Upper Body"}}}, Json::array());
    tap(0, "20 min");
    EXPECT_TRUE(questions()[1].answers.empty());
    // The empty Equipment question opens but cannot be answered, so Body Area and Focus stay
    // closed behind it.
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, false}));
    // Even with all other questions answered there would be three answers, one short of the four
    // needed, since each of them allows a single choice.
    EXPECT_FALSE(isValid());
}

TEST_F(SessionBuilderTest, TheButtonIsEnabledWhileTheFirstLoadRuns) {
    // No reply is queued and the loop does not run, so the load is still in progress during both
    // checks.
    watching = store.listen(buildrSessionInputControllerProvider, [](const auto*, const auto&) {});
    // Without a list there are no answers to count, and the result is then true, not false.
    EXPECT_TRUE(store.read(validWorkoutBuildrProvider));
    EXPECT_EQ(builder().selected(), QueryParameters{});
}

TEST_F(SessionBuilderTest, ATapWhileTheQuestionsLoadLeavesTheValueLoading) {
    // The first load has no earlier questions, the reload still has them at hand; a tap must
    // change nothing in either state.
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"the first load runs",
         [this] { watching = store.listen(buildrSessionInputControllerProvider, [](const auto*, const auto&) {}); }},
        {"a reload runs",
         [this] {
             loadDefault();
             // `loadDefault()` has used up both queued replies, so this reload gets no answer and
             // the value stays loading.
             store.invalidate(buildrSessionInputControllerProvider);
             loop.runPending();
         }},
    };
    // Written by hand because during the first load there is no list to take an answer from; it
    // equals the first answer of the Time question.
    const QuestionAnswer twenty{.id = 0, .questionId = 0, .description = "20 min", .value = "20"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const auto before = store.read(buildrSessionInputControllerProvider);
        // Checked first, as the comparison below says nothing about loading if the value has
        // already arrived.
        ASSERT_TRUE(before.isLoading());
        builder().toggleAnswer(twenty, false);
        // The whole value is compared, so both a lost loading state and a changed answer in the
        // kept questions would show.
        EXPECT_EQ(store.read(buildrSessionInputControllerProvider), before);
        watching = {};
        valid = {};
        // Lets the store act on the dropped subscriptions, so the next case does not begin with
        // the load of this one.
        loop.runPending();
    }
}

TEST_F(SessionBuilderTest, FailingAttributesAreAnErrorAndTheEquipmentIsNotAsked) {
    // One reply is enough: the attributes come first, and their failure ends the load before the
    // equipment is requested.
    server.reply(200, R"({"success": false, "error_message": "down"})");
    watching = store.listen(buildrSessionInputControllerProvider, [](const auto*, const auto&) {});
    loop.runPending();
    const auto value = store.read(buildrSessionInputControllerProvider);
    ASSERT_TRUE(value.hasError());
    EXPECT_NE(errorText(value.error()).find("down"), std::string::npos);
    EXPECT_EQ(server.requests().size(), 1u);
    // After a failed load the error is passed on to the caller, whereas during the first load
    // `selected()` returns an empty list.
    EXPECT_THROW(builder().selected(), BackendError);
}

}  // namespace
}  // namespace kinora
