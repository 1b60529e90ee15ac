/*
 * Checks the two pieces of state the module keeps in its store: the keys set by host messages and
 * the usage counters. A message is first parsed by parseModuleKeysMessage, which throws on a wrong
 * type, and then applied over the current keys by updateModuleKeys. Most cases run a sequence of
 * messages on a fresh store and compare the whole result, so a field that changes by accident is
 * caught too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "core/async/virtual_event_loop.h"
#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"

namespace kinora {
namespace {

using Json = nlohmann::ordered_json;
using JsonMap = std::map<std::string, Json>;

// Applies host configuration messages in turn, as the "getResult" handler does.
ModuleKeys afterMessages(std::initializer_list<const char*> messages) {
    // A new loop and store for each call, so that the messages start from the defaults and nothing
    // carries over between cases.
    VirtualEventLoop loop;
    Store store{loop};
    for (const char* message : messages) {
        // Parsing comes first, so a message that is refused throws before the keys are touched.
        store.notifier(moduleKeysManagerProvider).updateModuleKeys(parseModuleKeysMessage(message));
    }
    return store.read(moduleKeysManagerProvider);
}

// Gives every field a value different from its default, so that later cases can tell a kept value
// from a reset one.
constexpr const char* kFullMessage = R"({
    "apiKey": "key-1", "userId": "user-1", "assessmentId": 12, "primaryColor": "#112233",
    "isAppBarTransparent": true, "fontFamily": "Roboto", "startingPage": "assessments",
    "apiBaseUrl": "https://api.example.test",
    "theme": {"text_styles": {"body_large": {"font_size": 16}}, "colors": {"kinora_navy": "#000080"}},
    "workout_categories": [{"id": 1, "title": "Core"}],
    "locale": "pseudo",
    "unknownKey": [1, 2, 3]
})";

TEST(ModuleKeys, HoldsTheDefaultsUntilTheHostSpeaks) {
    VirtualEventLoop loop;
    Store store{loop};
    // The maps and categories start as null, not empty. The first message that arrives changes
    // that, as the update cases show.
    EXPECT_EQ(toText(store.read(moduleKeysManagerProvider)),
              "ModuleKeys(apiKey: , userId: , assessmentId: null, isAppBarTransparent: false, "
              "fontFamily: Montserrat, primaryColor: #3E66B9, startingPage: directory, apiBaseUrl: , "
              "textTheme: null, colorTheme: null, workoutCategories: null, locale: en_US)");
}

TEST(ModuleKeys, AFullMessageSetsEveryFieldAndIgnoresUnknownKeys) {
    const ModuleKeys keys = afterMessages({kFullMessage});
    // Compares the complete struct, so "unknownKey" is shown to leave no trace. The outer
    // parentheses protect the commas from the macro.
    EXPECT_EQ(keys, (ModuleKeys{
                        .apiKey = "key-1",
                        .userId = "user-1",
                        .assessmentId = 12,
                        .isAppBarTransparent = true,
                        .fontFamily = "Roboto",
                        .primaryColor = "#112233",
                        .startingPage = "assessments",
                        .apiBaseUrl = "https://api.example.test",
                        .textTheme = JsonMap{{"body_large", Json{{"font_size", 16}}}},
                        .colorTheme = JsonMap{{"kinora_navy", "#000080"}},
                        .workoutCategories = std::vector<Json>{Json{{"id", 1}, {"title", "Core"}}},
                        .locale = "pseudo",
                    }));
}

struct UpdateCase {
    const char* name;
    std::initializer_list<const char*> messages;
    // Edits a default ModuleKeys into the expected one, so a case lists only the fields that
    // should differ.
    std::function<void(ModuleKeys&)> expected;  // applied to the defaults
};

TEST(ModuleKeys, MessagesApplyOverTheCurrentValue) {
    // Three rules are at work. The key, the user and the categories are replaced by every message,
    // and become empty when it lacks them. A message without a theme empties both maps, but a
    // theme that lacks one map leaves that map alone. The other fields keep their value when
    // absent or null.
    const UpdateCase cases[] = {
        {"only the key and the user: start page stays, maps and categories become empty",
         {R"({"apiKey": "k", "userId": "u"})"},
         [](ModuleKeys& k) {
             k.apiKey = "k";
             k.userId = "u";
             // Null turns into an empty map here, although the message does not mention a theme.
             k.textTheme = JsonMap{};
             k.colorTheme = JsonMap{};
             k.workoutCategories = std::vector<Json>{};
         }},
        {"a message without theme after one with it empties both maps",
         {kFullMessage, R"({"apiKey": "k", "userId": "u"})"},
         [](ModuleKeys& k) {
             // Starts from the result of the full message, so the fields not listed below, such as
             // assessmentId 12 and the font, are expected to survive the second message.
             k = afterMessages({kFullMessage});
             k.apiKey = "k";
             k.userId = "u";
             k.textTheme = JsonMap{};
             k.colorTheme = JsonMap{};
             k.workoutCategories = std::vector<Json>{};
         }},
        {"theme without colors (or with null colors) keeps the colours",
         {kFullMessage, R"({"theme": {"text_styles": {"title_small": {}}}})",
          R"({"theme": {"colors": null}})"},
         [](ModuleKeys& k) {
             k = afterMessages({kFullMessage});
             // Neither later message names a key or a user, so both end up empty.
             k.apiKey = "";
             k.userId = "";
             k.workoutCategories = std::vector<Json>{};
             // The first theme replaces the text styles as a whole: "body_large" is gone, not
             // merged with "title_small". The second theme has no text styles and leaves them in
             // place. The colours survive both, once absent and once null.
             k.textTheme = JsonMap{{"title_small", Json::object()}};
         }},
        {"absent and null keys keep their values; key, user and categories are always replaced",
         {kFullMessage,
          R"({"userId": "u2", "apiKey": null, "assessmentId": null, "startingPage": null, "locale": null})"},
         [](ModuleKeys& k) {
             k = afterMessages({kFullMessage});
             // A null key counts as absent, and an absent key becomes an empty text instead of
             // keeping "key-1".
             k.apiKey = "";
             k.userId = "u2";
             k.workoutCategories = std::vector<Json>{};
             k.textTheme = JsonMap{};
             k.colorTheme = JsonMap{};
         }},
        {"given values replace the earlier ones",
         {kFullMessage,
          R"({"assessmentId": 7, "startingPage": "minis", "isAppBarTransparent": false,
              "fontFamily": "Lato", "primaryColor": "#FFFFFF", "apiBaseUrl": "http://b",
              "workout_categories": [], "locale": "de_DE"})"},
         [](ModuleKeys& k) {
             k = afterMessages({kFullMessage});
             k.apiKey = "";
             k.userId = "";
             k.assessmentId = 7;
             k.startingPage = "minis";
             // An explicit false must overwrite the earlier true and not be taken for a missing
             // value.
             k.isAppBarTransparent = false;
             k.fontFamily = "Lato";
             k.primaryColor = "#FFFFFF";
             k.apiBaseUrl = "http://b";
             k.locale = "de_DE";
             k.workoutCategories = std::vector<Json>{};
             k.textTheme = JsonMap{};
             k.colorTheme = JsonMap{};
         }},
    };
    for (const auto& c : cases) {
        ModuleKeys expected;
        c.expected(expected);
        EXPECT_EQ(afterMessages(c.messages), expected) << c.name;
    }
}

TEST(ModuleKeys, MalformedMessagesAreRejectedNamingTheFault) {
    // Pairs a message with a text its error must contain. 12.0 is refused although it is a whole
    // number, and 18446744073709551615 is refused instead of wrapping round. The unclosed object
    // has 14 bytes, so its error is at byte 15. List positions in a path count from 0, so
    // "workout_categories[1]" is the second entry.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"assessmentId": "12"})", "assessmentId"},
        {R"({"assessmentId": 12.0})", "assessmentId"},
        {R"({"assessmentId": 18446744073709551615})", "assessmentId"},
        {R"({"isAppBarTransparent": 1})", "isAppBarTransparent"},
        {R"({"apiKey": 5})", "apiKey"},
        {R"({"userId": true})", "userId"},
        {R"({"primaryColor": 3})", "primaryColor"},
        {R"({"fontFamily": false})", "fontFamily"},
        {R"({"startingPage": []})", "startingPage"},
        {R"({"apiBaseUrl": {}})", "apiBaseUrl"},
        {R"({"locale": 5})", "locale"},
        {R"({"theme": "dark"})", "theme"},
        {R"({"theme": {"colors": []}})", "colors"},
        {R"({"theme": {"text_styles": "big"}})", "text_styles"},
        {R"({"workout_categories": {}})", "workout_categories"},
        {R"({"workout_categories": [1]})", "workout_categories"},
        {R"([{"apiKey": "k"}])", "object"},
        {R"({"apiKey": "k")", "invalid JSON at byte 15: syntax error"},
        {"", "invalid JSON at byte 1: syntax error"},
        {R"({"theme": {"colors": {"n": 1}, "text_styles": []}})", R"(key "theme.text_styles")"},
        {R"({"workout_categories": [{}, null]})", R"(key "workout_categories[1]": expected an object, got null)"},
    };
    for (const auto& [message, fault] : cases) {
        try {
            parseModuleKeysMessage(message);
            // Records a failure without leaving the loop, so the remaining messages are still
            // tried.
            ADD_FAILURE() << "accepted: " << message;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(fault)) << message;
        }
    }
}

TEST(UsageData, CountsEachOperationInItsOwnCounterAndWritesCompactJson) {
    VirtualEventLoop loop;
    Store store{loop};
    // Compared as text, which fixes the order of the fields and the absence of spaces as well as
    // the values.
    EXPECT_EQ(store.read(usageDataManagerProvider).toJson(),
              R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,)"
              R"("workoutsStarted":0,"workoutsCompleted":0})");

    auto& usage = store.notifier(usageDataManagerProvider);
    // Each counter gets a different number of calls, 0 to 4, so an increment that lands in the
    // wrong counter changes the result.
    usage.incrementAssessmentsSubmitted();
    for (int i = 0; i < 2; ++i) usage.incrementExercisesViewed();
    for (int i = 0; i < 3; ++i) usage.incrementWorkoutsStarted();
    for (int i = 0; i < 4; ++i) usage.incrementWorkoutsCompleted();
    const UsageData counted = store.read(usageDataManagerProvider);
    EXPECT_EQ(counted.toJson(),
              R"({"assessmentsStarted":0,"assessmentsSubmitted":1,"exercisesViewed":2,)"
              R"("workoutsStarted":3,"workoutsCompleted":4})");
    EXPECT_EQ(toText(counted),
              "UsageData(assessmentsStarted: 0, assessmentsSubmitted: 1, exercisesViewed: 2, "
              "workoutsStarted: 3, workoutsCompleted: 4)");

    // Invalidation drops the counted value, and the next read builds a new one from zeros.
    store.invalidate(usageDataManagerProvider);
    EXPECT_EQ(store.read(usageDataManagerProvider), UsageData{}) << "invalidation starts again from 0";
}

}  // namespace
}  // namespace kinora
