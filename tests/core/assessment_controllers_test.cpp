/*
 * Exercises the controllers behind the assessment list, the preview and the confirm screen, with a
 * fake repository standing in for the backend. Time is virtual: a test sets up the fake's data or
 * failures, triggers a provider, moves the loop forward, then reads the provider's state or the
 * fake's call log. The three groups of tests share one fixture, which owns the loop, the fake and
 * a store already set to a user. Data placed in the fake has to be there before the loop reaches
 * the call that uses it, so the order of setup and advance matters throughout.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/async/virtual_event_loop.h"
#include "core/error/error_text.h"
#include "core/fakes/fake_assessments_repository.h"
#include "features/assessments/domain/sub_assessments.h"
#include "features/assessments/presentation/controllers/assessment_confirm_controller.h"
#include "features/assessments/presentation/controllers/assessment_preview_screen_controller.h"
#include "features/assessments/presentation/controllers/assessments_list_controller.h"
#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"

namespace kinora {
namespace {

using namespace std::chrono_literals;

// The last argument fills the flag as the backend would send it, so a test can make it disagree
// with the stored answers.
Assessment makeAssessment(std::int64_t id, bool bilateral = false, bool backendSaysAnswered = false) {
    return Assessment{.id = id,
                      .label = "Assessment " + std::to_string(id),
                      .isBilateral = bilateral,
                      .hasUserData = backendSaysAnswered};
}

// Just the assessment id is set, which is enough to match an answer to its assessment.
UserAssessmentValue answerFor(std::int64_t assessmentId) {
    return UserAssessmentValue{.assessmentId = assessmentId};
}

// Designated initializers run in order, so the description is built from the value before the
// value is moved away. The id is 1 for each answer, so two answers differ by text and value alone.
AvailableAssessmentValue answer(std::string value) {
    return AvailableAssessmentValue{.id = 1, .description = "Answer " + value, .value = std::move(value)};
}

/// A store for user "u-1" whose assessments backend is the fake.
class AssessmentsTest : public ::testing::Test {
protected:
    // Runs before the SetUp of a derived fixture, so the user is known by the time that SetUp
    // starts listening.
    AssessmentsTest() { setUser("u-1"); }

    // May be called again in the middle of a test to switch users; the update carries the user id
    // and nothing else.
    void setUser(const std::string& userId) {
        ModuleKeysUpdate update;
        update.userId = userId;
        store.notifier(moduleKeysManagerProvider).updateModuleKeys(update);
    }

    // Keeps the order of the list, so a test can compare flags by position.
    std::vector<bool> marks(const std::vector<Assessment>& list) const {
        std::vector<bool> result;
        for (const auto& assessment : list) {
            result.push_back(assessment.hasUserData);
        }
        return result;
    }

    // Declared first because the fake and the store are both built on the loop. Members are
    // destroyed in reverse, so the store goes before the backend and the loop it refers to.
    VirtualEventLoop loop;
    std::shared_ptr<fakes::FakeAssessmentsRepository> backend =
        std::make_shared<fakes::FakeAssessmentsRepository>(loop);
    Store store{loop, {assessmentRepositoryProvider.overrideWithValue(backend)}};
};

// ---- the list ----

class AssessmentsListTest : public AssessmentsTest {
protected:
    void SetUp() override {
        // Assessment 1 claims to have user data although no answer is stored for it below.
        backend->assessments = {makeAssessment(1, false, true), makeAssessment(2), makeAssessment(3)};
        // Covers a duplicate (2 twice) and an id that is not in the list (99). The marks should
        // therefore be false, true, false and the count 1.
        backend->answers = {answerFor(2), answerFor(2), answerFor(99)};
        // Both subscriptions are kept in members so that the providers stay observed for the whole
        // test. They are destroyed before the store, which belongs to the base class.
        watching = store.listen(assessmentsListControllerProvider, [](const auto*, const auto&) {});
        counting = store.listen(completedAssesmentCountProvider, [](const int*, const int&) {}, true);
    }
    Subscription watching;
    Subscription counting;
};

TEST_F(AssessmentsListTest, MarksExactlyTheAssessmentsWithStoredAnswers) {
    // Two seconds are enough for both backend calls, one after the other.
    loop.advance(2s);
    const auto list = store.read(assessmentsListControllerProvider);
    ASSERT_TRUE(list.hasData());
    // The backend's "has_user_data" is ignored; an answer for an unlisted assessment changes nothing.
    EXPECT_EQ(marks(list.value()), (std::vector<bool>{false, true, false}));
    // The two answers for assessment 2 count once and the one for 99 not at all, because the count
    // follows marked assessments and not stored answers.
    EXPECT_EQ(store.read(completedAssesmentCountProvider), 1);
    EXPECT_EQ(backend->calls, (std::vector<std::string>{"getAssessments", "getUserAssessmentsValues u-1"}));
}

// After one second the second call has been made but not answered, and at 1.5 seconds it is still
// open. Had both calls started together, the list would be complete by then.
TEST_F(AssessmentsListTest, LoadsTheAnswersOnlyAfterTheAssessments) {
    loop.advance(1s);
    EXPECT_EQ(backend->calls, (std::vector<std::string>{"getAssessments", "getUserAssessmentsValues u-1"}));
    EXPECT_TRUE(store.read(assessmentsListControllerProvider).isLoading());
    loop.advance(500ms);
    EXPECT_TRUE(store.read(assessmentsListControllerProvider).isLoading()) << "the two calls do not overlap";
}

TEST_F(AssessmentsListTest, EitherFailingCallMakesTheListAnError) {
    for (const std::string operation : {"getAssessments", "getUserAssessmentsValues"}) {
        // Assigning replaces the whole map, so one call fails per round. The key is the bare
        // operation name, without the user id that the call log adds.
        backend->failures = {{operation, "offline"}};
        store.invalidate(assessmentsListControllerProvider);
        loop.advance(3s);
        const auto list = store.read(assessmentsListControllerProvider);
        ASSERT_TRUE(list.hasError()) << operation;
        EXPECT_EQ(errorText(list.error()), "Exception: offline");
        // A list in error counts as zero completed assessments instead of passing the error on.
        EXPECT_EQ(store.read(completedAssesmentCountProvider), 0);
    }
}

// The count goes from 1 to 0 to 2: assessment 2 at first, nothing during the reload, then 2 and 3.
// The list and its count differ on purpose here, as the old list is still shown while the count
// has already dropped.
TEST_F(AssessmentsListTest, TheCountIsZeroWhileAReloadRuns) {
    loop.advance(2s);
    ASSERT_EQ(store.read(completedAssesmentCountProvider), 1);
    backend->answers.push_back(answerFor(3));
    store.invalidate(assessmentsListControllerProvider);
    loop.advance(1s);
    EXPECT_EQ(store.read(assessmentsListControllerProvider).shown(), LoadableView::data)
        << "the previous list stays on screen";
    EXPECT_EQ(store.read(completedAssesmentCountProvider), 0);
    loop.advance(1s);
    EXPECT_EQ(store.read(completedAssesmentCountProvider), 2);
}

// Contrast with an invalidated list, which keeps showing its old data: after a change of user the
// previous user's marks must not stay visible.
TEST_F(AssessmentsListTest, AnotherUserReloadsWithTheLoadingView) {
    loop.advance(2s);
    setUser("u-2");
    // Lets the change of user take effect without moving time, so the reload has begun but cannot
    // have finished.
    loop.runPending();
    EXPECT_EQ(store.read(assessmentsListControllerProvider).shown(), LoadableView::loading);
    loop.advance(2s);
    EXPECT_EQ(backend->calls.back(), "getUserAssessmentsValues u-2");
}

// ---- the preview ----

class AssessmentPreviewTest : public AssessmentsTest {
protected:
    // Plays one visit to the preview screen: listen, wait a second for the fetch, read the
    // outcome. On failure it returns nullopt and leaves the text in lastError, which a later
    // success does not clear. The subscription is local, so the visit ends on return.
    std::optional<InitialAssessmentsConfirm> preview(std::int64_t id) {
        auto watching = store.listen(assessmentPreviewScreenControllerProvider(id),
                                     [](const auto*, const auto&) {});
        loop.advance(1s);
        const auto value = store.read(assessmentPreviewScreenControllerProvider(id));
        // No data is taken to mean an error, which holds as long as the fetch finishes within the
        // second above.
        if (!value.hasData()) {
            lastError = errorText(value.error());
            return std::nullopt;
        }
        return value.value();
    }
    // The subscription goes into a member so that the list outlives this call and later previews
    // can find it loaded.
    void loadList() {
        listWatch = store.listen(assessmentsListControllerProvider, [](const auto*, const auto&) {});
        loop.advance(2s);
    }
    std::string lastError;
    Subscription listWatch;
};

TEST_F(AssessmentPreviewTest, StartsWithTheFirstSubAssessmentByOrder) {
    Assessment primary = makeAssessment(10);
    // Pairs of id and order. By order the sequence is 12, 11, 13, which differs from the order of
    // insertion, so taking the first element would give 11 and fail.
    for (const auto& [id, order] : {std::pair{11, 2}, {12, 1}, {13, 3}}) {
        Assessment sub = makeAssessment(id);
        sub.subAssessmentOrder = order;
        primary.subAssessments.push_back(sub);
    }
    backend->single[10] = primary;
    const auto confirm = preview(10);
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->assessment.id, 12);
    EXPECT_EQ(confirm->primaryAssessment, primary);
    EXPECT_EQ(nextSubAssessment(primary, confirm->assessment)->id, 11);
    // Index 2 holds id 13, which has the highest order, 3, so nothing follows it.
    EXPECT_EQ(nextSubAssessment(primary, primary.subAssessments[2]), std::nullopt);
    EXPECT_EQ(nextSubAssessment(primary, makeAssessment(99))->id, 12) << "not one of them: the first";
}

TEST_F(AssessmentPreviewTest, TheNextAssessmentFollowsInTheLoadedList) {
    backend->assessments = {makeAssessment(1), makeAssessment(2), makeAssessment(3)};
    // These are the ids that get previewed. 2 needs no entry of its own since it appears just as a
    // successor, and 7 is left out of the list on purpose.
    for (const auto id : {1, 3, 7}) {
        backend->single[id] = makeAssessment(id);
    }
    ASSERT_EQ(preview(1)->nextAssessment, std::nullopt) << "start page: the list was never loaded";
    // Asks with exists because a read would create the list provider itself and spoil the check.
    EXPECT_FALSE(store.exists(assessmentsListControllerProvider)) << "the preview does not load it";

    loadList();
    EXPECT_EQ(preview(1)->nextAssessment->id, 2);
    EXPECT_EQ(preview(3)->nextAssessment, std::nullopt) << "the last one has none";
    EXPECT_EQ(preview(7)->nextAssessment->id, 1) << "one that is not listed gets the first";
}

TEST_F(AssessmentPreviewTest, FailsWithTheFetchOrWithAListInError) {
    // Nothing is stored under 5 yet, so the fetch itself fails.
    EXPECT_FALSE(preview(5));
    EXPECT_EQ(lastError, "Exception: Not found");

    // From here the fetch succeeds, so an error in the preview can come from the list alone.
    backend->single[5] = makeAssessment(5);
    backend->failures = {{"getAssessments", "list down"}};
    loadList();
    EXPECT_FALSE(preview(5));
    EXPECT_EQ(lastError, "Exception: list down");
}

TEST_F(AssessmentPreviewTest, EveryVisitFetchesAgain) {
    backend->single[4] = makeAssessment(4);
    preview(4);
    // With its listener gone, the provider is dropped once the loop runs. Without this step the
    // second visit could still meet the first one's state.
    loop.runPending();
    EXPECT_FALSE(store.exists(assessmentPreviewScreenControllerProvider(4)));
    preview(4);
    EXPECT_EQ(std::count(backend->calls.begin(), backend->calls.end(), "getAssessment 4"), 2);
}

// ---- confirming and submitting ----

class AssessmentConfirmTest : public AssessmentsTest {
protected:
    // The assessment is the provider's key, so the same assessment leads back to the same
    // controller and state on each call.
    AssessmentConfirmController& controller(const Assessment& assessment) {
        return store.notifier(assessmentConfirmControllerProvider(assessment));
    }
    AssessmentConfirmState state(const Assessment& assessment) {
        return store.read(assessmentConfirmControllerProvider(assessment));
    }
    std::int64_t submitted() { return store.read(usageDataManagerProvider).assessmentsSubmitted; }

    const Assessment oneSided = makeAssessment(1);
    const Assessment bilateral = makeAssessment(2, true);
};

// For a one-sided assessment, confirm does two things at once: it moves the chosen answer to the
// left slot and starts the submission. The first check runs before time moves, so it sees the
// loading state.
TEST_F(AssessmentConfirmTest, OneSidedAnswerIsSubmittedAtOnce) {
    controller(oneSided).setAssessmentValue(answer("2"));
    controller(oneSided).confirm();
    EXPECT_EQ(state(oneSided), (AssessmentConfirmState{.value = AssessmentSubmission::loading(),
                                                       .assessment = oneSided,
                                                       .leftAvailableAssessmentValue = answer("2")}))
        << "the answer moves to the left one while submitting; nothing is chosen any more";
    loop.advance(1s);

    ASSERT_EQ(backend->submissions.size(), 1u);
    // The fields are user, assessment id, left value, right value and the bilateral flag.
    EXPECT_EQ(backend->submissions[0],
              (fakes::FakeAssessmentsRepository::Submission{"u-1", 1, "2", std::nullopt, false}));
    EXPECT_EQ(state(oneSided),
              (AssessmentConfirmState{.value = AssessmentSubmission::data(true), .assessment = oneSided}));
    EXPECT_EQ(submitted(), 1);
}

TEST_F(AssessmentConfirmTest, BilateralStoresLeftThenRightThenSubmitsBoth) {
    controller(bilateral).setAssessmentValue(answer("1"));
    controller(bilateral).confirm();
    EXPECT_TRUE(state(bilateral).isFirstSideConfirmed());
    EXPECT_EQ(state(bilateral).leftAvailableAssessmentValue, answer("1"));
    EXPECT_TRUE(backend->submissions.empty());

    // Takes the flow back to the left side. Without it the "1" chosen next would become the right
    // answer and be submitted in the first round of the loop.
    controller(bilateral).resetValues();
    EXPECT_TRUE(state(bilateral).isEmpty());

    // The first round stores "1" as the left answer, the second confirms "3" as the right one and
    // so triggers the single submission.
    for (const auto* side : {"1", "3"}) {
        controller(bilateral).setAssessmentValue(answer(side));
        controller(bilateral).confirm();
    }
    loop.advance(1s);
    ASSERT_EQ(backend->submissions.size(), 1u);
    EXPECT_EQ(backend->submissions[0],
              (fakes::FakeAssessmentsRepository::Submission{"u-1", 2, "1", "3", true}));
    EXPECT_TRUE(state(bilateral).isEmpty());
    EXPECT_EQ(state(bilateral).value, AssessmentSubmission::data(true));
}

// Each case brings the controller to a different point of the two-sided flow and resets it there.
// The whole state is compared, so a leftover answer or a lost submission outcome would both show.
TEST_F(AssessmentConfirmTest, ResetValuesEmptiesEveryAnswerAndKeepsTheSubmission) {
    const struct {
        const char* from;
        bool confirmFirst;
        const char* second;  // chosen after the first side, if any
    } cases[] = {
        {"chosen", false, nullptr},
        {"first side confirmed", true, nullptr},
        {"second side chosen", true, "3"},
    };
    // A failed submission first: its outcome is what resetting must keep.
    backend->failures = {{"submitAssessmentValue", "rejected"}};
    // Confirming both sides is what sends a bilateral answer, here one that the backend rejects.
    for (const auto* side : {"1", "2"}) {
        controller(bilateral).setAssessmentValue(answer(side));
        controller(bilateral).confirm();
    }
    loop.advance(1s);
    const AssessmentSubmission failed = state(bilateral).value;
    ASSERT_TRUE(failed.hasError());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        controller(bilateral).setAssessmentValue(answer("1"));
        if (c.confirmFirst) {
            controller(bilateral).confirm();
        }
        if (c.second != nullptr) {
            controller(bilateral).setAssessmentValue(answer(c.second));
        }
        // Makes sure there is something to reset, as the comparison below would also pass on a
        // state that was empty all along.
        ASSERT_FALSE(state(bilateral).isEmpty());
        controller(bilateral).resetValues();
        EXPECT_EQ(state(bilateral), (AssessmentConfirmState{.value = failed, .assessment = bilateral}));
    }
    // The rejected submission is the one recorded. None of the cases adds another, since none
    // confirms a second side.
    EXPECT_EQ(backend->submissions.size(), 1u);
}

TEST_F(AssessmentConfirmTest, TheKeyAssessmentTellsWhetherTheAnswerIsBilateral) {
    controller(bilateral).setAssessmentValue(answer("1"));
    controller(bilateral).confirm();
    // Calls submit directly, without confirming a second side, so the right answer stays unset.
    // The flag must then come from the assessment and not from the presence of a right value.
    auto submission = start(controller(bilateral).submit(), [] {}, [](std::exception_ptr) {});
    loop.advance(1s);
    ASSERT_EQ(backend->submissions.size(), 1u);
    EXPECT_EQ(backend->submissions[0],
              (fakes::FakeAssessmentsRepository::Submission{"u-1", 2, "1", std::nullopt, true}))
        << "bilateral, though only the left side was given";
}

TEST_F(AssessmentConfirmTest, AFailedSubmissionClearsTheAnswersAndStillReloadsAndCounts) {
    // The list is loaded and watched first, so that the reload after the submission shows up in
    // the call log.
    auto list = store.listen(assessmentsListControllerProvider, [](const auto*, const auto&) {});
    loop.advance(2s);
    const auto listCalls = backend->calls.size();

    backend->failures = {{"submitAssessmentValue", "rejected"}};
    controller(oneSided).setAssessmentValue(answer("2"));
    controller(oneSided).confirm();
    loop.advance(1s);

    const auto after = state(oneSided);
    ASSERT_TRUE(after.value.hasError());
    EXPECT_EQ(errorText(after.value.error()), "Exception: rejected");
    EXPECT_TRUE(after.isEmpty());
    // The counter goes up although the backend rejected the answer.
    EXPECT_EQ(submitted(), 1);
    loop.advance(2s);
    // The three calls are the submission and the two that load a list. With two calls from the
    // first load, the log ends at five.
    EXPECT_EQ(backend->calls.size(), listCalls + 3) << "the submission, then the list reloaded";
}

TEST_F(AssessmentConfirmTest, TheStateOutlivesItsObserversForAnEqualAssessment) {
    {
        auto screen = store.listen(assessmentConfirmControllerProvider(bilateral), [](const auto*, const auto&) {});
        controller(bilateral).setAssessmentValue(answer("1"));
        controller(bilateral).confirm();
    }
    // Gives the store the chance to drop an unobserved provider, as it does with the preview; this
    // one must survive.
    loop.runPending();
    // A newly made assessment with equal fields finds the stored state, so the key is compared by
    // value and not by identity.
    EXPECT_TRUE(state(makeAssessment(2, true)).isFirstSideConfirmed());
    EXPECT_TRUE(state(makeAssessment(3, true)).isEmpty()) << "another assessment has its own state";
}

// The changes are none to "2" and "2" to none. Choosing "2" again yields an equal selected value
// and is not reported, and neither is the initial value when listening starts.
TEST_F(AssessmentConfirmTest, ChoosingTheSameAnswerAgainLeavesSelectingListenersSilent) {
    int changes = 0;
    auto listener = store.listen(
        select(assessmentConfirmControllerProvider(oneSided),
               [](const AssessmentConfirmState& s) { return s.currentAvailableAssessmentValue; }),
        [&](const auto*, const auto&) { ++changes; });
    controller(oneSided).setAssessmentValue(answer("2"));
    controller(oneSided).setAssessmentValue(answer("2"));
    controller(oneSided).setAssessmentValue(std::nullopt);
    EXPECT_EQ(changes, 2);
}

TEST_F(AssessmentConfirmTest, StateHasAReadableTextForm) {
    const auto text = toText(AssessmentConfirmState{.assessment = makeAssessment(1)});
    // Searching backwards from position 0 can match at the start alone, so this checks the prefix
    // and leaves the rest of the text open.
    EXPECT_EQ(text.rfind("AssessmentConfirmState(value: data(null), assessment: Assessment(id: 1", 0), 0u) << text;
}

}  // namespace
}  // namespace kinora
