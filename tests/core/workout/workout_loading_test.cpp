// Generating the workout on both roads, the overview's texts and starting the player.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/records/sample_json.h"
#include "core/repositories/repository_fixture.h"
#include "features/workout/presentation/builder/controllers/buildr_session_input_controller.h"
#include "features/workout/presentation/controllers/selected_workout_id.h"
#include "features/workout/presentation/controllers/workout_actions.h"
#include "features/workout/presentation/session/controllers/buildr_session_loading_controller.h"
#include "features/workout/presentation/session/controllers/workout_overview_facts.h"
#include "navigation/router_provider.h"
#include "persistence/usage_data_manager.h"

namespace kinora {
namespace {

using namespace std::chrono_literals;
using samples::Json;

// One choice per attribute, so the first answer of each question fixes the request: 30, Upper Body
// and Strength, with equipment 3.
const Json kAttributes{{"Modality", {"Strength"}}, {"Duration", {30}}, {"Area_of_body", {"Upper Body"}}};
const Json kEquipment = Json::array({Json{{"id", 3}, {"label", "Kettlebell"}}});

// Drives the loading controller in virtual time against queued server replies. The two
// subscriptions are members because the builder and the loading screen must stay observed after
// the helper that opened them returns. `fillBuilder()` queues and uses up its own two replies, so
// a test queues the workout's reply after calling it.
class WorkoutLoadingTest : public RepositoryTest {
protected:
    /// The builder on screen with every question answered.
    void fillBuilder() {
        // The attributes are requested before the equipment, so the replies are queued in that
        // order.
        server.replyResult(kAttributes);
        server.replyResult(kEquipment);
        builderView = store.listen(buildrSessionInputControllerProvider, [](const auto*, const auto&) {});
        loop.runPending();
        auto& builder = store.notifier(buildrSessionInputControllerProvider);
        // Read once before the taps: the loop goes over this list while each tap changes the
        // controller's state.
        const auto questions = store.read(buildrSessionInputControllerProvider);
        for (const auto& question : questions.value()) {
            // A question without answers would throw here, so both lists above must offer at least
            // one choice.
            builder.toggleAnswer(question.answers.at(0), question.multipleChoice);
        }
    }
    /// The loading screen: observes the controller from now on.
    void showLoading() {
        // Observing starts the build, and with it the two-second pause, so a reply for the workout
        // can be queued before or during that pause.
        loadingView = store.listen(buildrSessionLoadingControllerProvider, [](const auto*, const auto&) {});
    }
    Loadable<Workout> loading() { return store.read(buildrSessionLoadingControllerProvider); }
    /// The last request that asked for a workout to be generated.
    std::string generateRequestUrl() const {
        // Searched from the end because earlier requests stay in the list. The text also matches
        // "generate_workout_from_attributes", so one search serves both roads.
        for (auto it = server.requests().rbegin(); it != server.requests().rend(); ++it) {
            if (it->path.find("generate_workout") != std::string::npos) {
                return it->url();
            }
        }
        // No match gives an empty text, which fails a comparison with an expected URL instead of
        // ending the test program.
        return "";
    }

    Subscription builderView;
    Subscription loadingView;
};

TEST_F(WorkoutLoadingTest, EachRoadSendsItsOwnRequestAfterTheMinimumPause) {
    const struct {
        const char* road;
        bool fromTemplate;
        const char* url;
    } cases[] = {
        {"ready-made: only the user, whatever the builder holds", true,
         "https://api.test/api/v1/workout_templates/7/generate_workout?user_id=u-1"},
        {"builder: its answers, the user, then the equipment", false,
         "https://api.test/api/v1/workout_templates/generate_workout_from_attributes?duration=30&"
         "area_of_body=Upper+Body&modality=Strength&user_id=u-1&available_equipment%5B3%5D=3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        // The builder is filled on the ready-made road too; that its answers are missing from that
        // URL shows the template id decides the road.
        fillBuilder();
        if (c.fromTemplate) {
            store.notifier(selectedWorkoutIdProvider).select(7);
        } else {
            // Also clears the id 7 chosen by the case before, without which this case would take
            // the ready-made road.
            buildSession(store);
        }
        // Counted after the builder has loaded its lists, so its two requests are not taken for an
        // early workout request.
        const std::size_t before = server.requests().size();
        server.replyResult(samples::workoutJson());
        showLoading();
        // One millisecond short of the pause; the single millisecond further down then crosses its
        // end exactly.
        loop.advance(1999ms);
        EXPECT_TRUE(loading().isLoading()) << "shown for two seconds at least";
        EXPECT_EQ(server.requests().size(), before) << "nothing asked before the pause ends";
        loop.advance(1ms);
        ASSERT_TRUE(loading().hasData());
        EXPECT_EQ(generateRequestUrl(), c.url);
        loadingView = {};
        builderView = {};
        // With both subscriptions gone, the loop must run before the next case, whose
        // `fillBuilder()` relies on the lists being requested anew.
        loop.runPending();
    }
}

TEST_F(WorkoutLoadingTest, TheBuilderFormIsEmptyAgainAfterThePauseEvenWhenTheRequestFails) {
    fillBuilder();
    buildSession(store);
    // An HTTP status of 200 is still a failure when the body says `success` is false. This reply
    // is queued first because the workout is requested before the emptied builder loads its lists
    // again with the next two.
    server.reply(200, R"({"success": false, "error_message": null})");
    server.replyResult(kAttributes);
    server.replyResult(kEquipment);
    showLoading();
    loop.advance(2s);
    EXPECT_TRUE(loading().hasError());
    const auto questions = store.read(buildrSessionInputControllerProvider);
    ASSERT_TRUE(questions.hasData());
    for (const auto& question : questions.value()) {
        // The questions are there again but nothing is chosen, so this is a new load and not the
        // form filled above.
        EXPECT_EQ(question.answersSelected, "") << question.type;
    }
    // A failed request leaves the user on the loading screen that `buildSession()` opened.
    EXPECT_EQ(store.read(routerProvider)->currentLocation(), "/buildr-session-loading");
}

TEST_F(WorkoutLoadingTest, AFailureOnTheReadyMadeRoadIsAnErrorToo) {
    store.notifier(selectedWorkoutIdProvider).select(7);
    showLoading();  // the builder it creates asks for its lists and is gone again
    loop.runPending();
    // Set only after the loop has sent the builder's list requests, so the failure meets the
    // workout request.
    server.failTransport("offline");
    loop.advance(2s);
    EXPECT_EQ(generateRequestUrl(), "https://api.test/api/v1/workout_templates/7/generate_workout?user_id=u-1");
    EXPECT_TRUE(loading().hasError());
    EXPECT_STREQ(BuildrSessionLoadingController::kFailureText, "Workout not found with attributes selected");
}

TEST_F(WorkoutLoadingTest, CountsEveryExerciseEntryOnceAndZeroUntilLoaded) {
    Json workout = samples::workoutJson(3);
    // A copy, taken before the first block is changed: the fourth exercise added to it does not
    // appear in the first block, which keeps three.
    Json second = workout["workout_template_body"]["workout_blocks"][0];
    second["exercises"].push_back(samples::workoutExerciseJson(200));
    second["number_of_repetitions"] = 3;
    workout["workout_template_body"]["workout_blocks"][0]["number_of_repetitions"] = 2;
    workout["workout_template_body"]["workout_blocks"].push_back(second);
    store.notifier(selectedWorkoutIdProvider).select(7);
    showLoading();
    loop.runPending();
    // Queued after the loop has run, when the builder's list requests are already out, so the
    // workout request gets this reply.
    server.replyResult(workout);
    auto counting = store.listen(totalWorkoutExercisesCountProvider, [](const auto*, const auto&) {});
    EXPECT_EQ(store.read(totalWorkoutExercisesCountProvider), 0);
    loop.advance(2s);
    // Repetitions are not multiplied in: 3 + 4 = 7, where counting the rounds would give 2 x 3 + 3
    // x 4 = 18.
    EXPECT_EQ(store.read(totalWorkoutExercisesCountProvider), 7) << "blocks of 3 and 4, repeated 2 and 3 times";

    // Choosing another template restarts the build without a new subscription, while the loaded
    // workout stays readable beside the loading state.
    store.notifier(selectedWorkoutIdProvider).select(8);
    loop.runPending();
    // Makes sure the state really is loading with an old value; otherwise the count of 0 below
    // would prove nothing about a reload.
    ASSERT_TRUE(loading().isLoading() && loading().hasValue());
    EXPECT_EQ(store.read(totalWorkoutExercisesCountProvider), 0) << "a reload that keeps the earlier workout";
    server.failTransport("offline");
    loop.advance(2s);
    ASSERT_TRUE(loading().hasError());
    EXPECT_EQ(store.read(totalWorkoutExercisesCountProvider), 0) << "an error after an earlier workout";
}

TEST_F(WorkoutLoadingTest, AnotherUserOrTemplateBuildsAgainWithThePause) {
    const struct {
        const char* change;
        void (*apply)(Store&);
        const char* url;
    } cases[] = {
        {"another user",
         [](Store& s) {
             ModuleKeysUpdate update;
             // Just the user is set in this update; the expected URL keeps the same host and
             // template 7.
             update.userId = "u-2";
             s.notifier(moduleKeysManagerProvider).updateModuleKeys(update);
         },
         "https://api.test/api/v1/workout_templates/7/generate_workout?user_id=u-2"},
        {"another template", [](Store& s) { s.notifier(selectedWorkoutIdProvider).select(9); },
         "https://api.test/api/v1/workout_templates/9/generate_workout?user_id=u-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Both inputs are put back at the start of each case: the first leaves user u-2 behind,
        // while the second expects u-1 in its URL.
        configure("key-1", "https://api.test");
        store.notifier(selectedWorkoutIdProvider).select(7);
        showLoading();  // the builder it creates asks for its lists, which stay unanswered
        loop.runPending();
        server.replyResult(samples::workoutJson());
        loop.advance(2s);
        ASSERT_TRUE(loading().hasData());

        c.apply(store);
        // The rebuild has to start here, since the 1999 ms below are counted from this moment.
        loop.runPending();
        // Differs from the first workout, so the comparison at the end cannot pass with the value
        // that was kept during the reload.
        server.replyResult(samples::workoutJson(3));
        loop.advance(1999ms);
        EXPECT_TRUE(loading().isLoading()) << "the pause comes again";
        loop.advance(1ms);
        EXPECT_EQ(generateRequestUrl(), c.url);
        ASSERT_TRUE(loading().hasData());
        EXPECT_EQ(loading().value(), fromJson<Workout>(samples::workoutJson(3)));
        loadingView = {};
        loop.runPending();
    }
}

TEST_F(WorkoutLoadingTest, OverviewTextsShowWholeMinutesTitleCaseAndNone) {
    Workout workout = fromJson<Workout>(samples::workoutJson());
    auto& body = workout.workoutTemplateBody;
    body.workoutName = "upper   BODY  push";
    // 1799 / 60 is 29.98 and is cut to 29, not rounded to 30; likewise 59 seconds further down
    // give 0 minutes.
    body.workoutDuration = 1799;
    body.requiredEquipmentLabels = {};
    // The number of exercises is passed in and not counted from the workout, so 7 appears whatever
    // the sample holds.
    const WorkoutOverviewFacts facts = workoutOverviewFacts(workout, 7);
    // Runs of spaces shrink to one, and the letters after the first of each word become small.
    EXPECT_EQ(facts.title, "Upper Body Push");
    EXPECT_EQ(facts.duration, "29 minutes") << "the length is given in seconds";
    EXPECT_EQ(facts.exercises, "7 exercises");
    EXPECT_EQ(facts.equipment, "None");
    EXPECT_EQ(facts.modality, "Mobility");

    body.workoutDuration = 59;
    body.requiredEquipmentLabels = {"Band", "Kettlebell"};
    EXPECT_EQ(workoutOverviewFacts(workout, 0).duration, "0 minutes");
    EXPECT_EQ(workoutOverviewFacts(workout, 0).equipment, "Band\nKettlebell");

    // The module's own words come from the translation, in their catalogue context.
    const auto asked = [](const char* context, const char* source) { return std::string(context) + "|" + source; };
    // Emptied again because "None" is the module's own word; labels such as "Band" come from the
    // workout.
    body.requiredEquipmentLabels = {};
    const WorkoutOverviewFacts translated = workoutOverviewFacts(workout, 7, asked);
    // The number is already in the text handed to the translation, and the length is still the 59
    // seconds set above.
    EXPECT_EQ(translated.duration, "WorkoutOverviewFacts|0 minutes");
    EXPECT_EQ(translated.exercises, "WorkoutOverviewFacts|7 exercises");
    EXPECT_EQ(translated.equipment, "TextHelpers|None");
}

TEST_F(WorkoutLoadingTest, EveryGetStartedCountsAndOpensThePlayer) {
    auto router = store.read(routerProvider);
    getStarted(store);
    EXPECT_EQ(router->currentLocation(), "/workout-session-screen");
    // Leaves the player first, so the second start opens it from the screen below, as a returning
    // user would.
    router->pop();
    getStarted(store);
    EXPECT_EQ(store.read(usageDataManagerProvider).workoutsStarted, 2);
}

TEST_F(WorkoutLoadingTest, OpeningAReadyMadeWorkoutRemembersItAndTheBuilderForgetsIt) {
    openPregeneratedWorkout(store, 7);
    EXPECT_EQ(store.read(selectedWorkoutIdProvider), 7);
    EXPECT_EQ(store.read(routerProvider)->currentLocation(), "/buildr-session-loading");
    buildSession(store);
    // An empty id is what sends the next loading down the builder's road; a leftover 7 would
    // generate the template instead of using the answers.
    EXPECT_EQ(store.read(selectedWorkoutIdProvider), std::nullopt);
}

}  // namespace
}  // namespace kinora
