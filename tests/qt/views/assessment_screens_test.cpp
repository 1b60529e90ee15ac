/*
 * Runs the assessment list, preview and confirm screens, with their dialogs, against a fake
 * backend whose delays pass in virtual time. Tests fill the backend, load a screen or the whole
 * app, tap through it, and check the items on display, the router's pages, the controller state
 * and the submissions the backend received. The confirm screen needs a record pushed with its
 * route before it loads, which `openConfirm` takes care of. CompleteDialog builds on the same
 * fixture and carries an assessment through to its completion dialog, from where its tests follow
 * the two buttons.
 */
#include <QQmlContext>
#include <QFont>
#include <QQmlProperty>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "counting_navigator.h"
#include "../../core/fakes/fake_assessments_repository.h"
#include "../../core/fakes/fake_http_client.h"
#include "../../core/records/sample_json.h"
#include "core/error/shown_error_text.h"
#include "features/assessments/presentation/controllers/assessment_preview_screen_controller.h"
#include "features/assessments/domain/initial_assessments_confirm.h"
#include "features/assessments/presentation/controllers/assessment_confirm_controller.h"
#include "navigation/router_provider.h"
#include "persistence/module_keys_manager.h"
#include "ports/port_providers.h"
#include "services/api_client.h"
#include "theme/contrast.h"
#include "view_harness.h"
#include "view_queries.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

// An empty label turns into one made from the id, "Assessment 3" for 3, so rows stay distinct.
Assessment makeAssessment(std::int64_t id, std::string label = {}) {
    return Assessment{.id = id, .label = label.empty() ? "Assessment " + std::to_string(id) : std::move(label)};
}

// The initialisers run in the order written, so the description copies `value` before it is moved
// away. All these answers share id 1 and differ in description and value.
AvailableAssessmentValue answer(std::string value) {
    return AvailableAssessmentValue{.id = 1, .description = "Answer " + value, .value = std::move(value)};
}

/// The assessment screens over a fake backend (each call takes one virtual second), with the
/// platform's close request counted.
class AssessmentScreens : public ::testing::Test {
protected:
    AssessmentScreens() {
        // The override fills `backend` when its provider is first read. Reading it here lets a
        // test set answers and failures before any screen is loaded; without it `backend` would
        // still be null.
        view.store().read(assessmentRepositoryProvider);  // makes the fake now
    }

    /// Starts the module for a user on `startingPage` (the router starts on its route).
    void startOn(const std::string& startingPage, std::optional<std::int64_t> assessmentId = std::nullopt) {
        // A test may call this again to move the module to another start page, as the one on the
        // secondary button does. Settling lets the changed keys take effect before the next step.
        ModuleKeysUpdate update;
        update.apiKey = "key";
        update.userId = "u-1";
        update.startingPage = startingPage;
        update.assessmentId = assessmentId;
        view.store().notifier(moduleKeysManagerProvider).updateModuleKeys(update);
        view.settle();
    }

    // Reads the router from the store each time instead of keeping it, so the helpers follow
    // whichever router the store holds after `startOn`.
    std::shared_ptr<Router> router() { return view.store().read(routerProvider); }

    QQuickItem* load(const QString& qml) {
        return view.load(QStringLiteral("import QtQuick\nimport Kinora\n") + qml);
    }

    /// Pushes the confirm route with `record` and shows its screen as the router's page.
    QQuickItem* openConfirm(const InitialAssessmentsConfirm& record) {
        // The push has to come first: the page key written into the QML is that of the page which
        // the push made current, and the screen finds its record through that page. Opening twice
        // without a pop leaves two confirm pages on the stack.
        router()->push("/assessment-confirm-screen", std::any(record));
        return load(QStringLiteral("AssessmentConfirmScreen { page: ({ key: '1/%1' }) }").arg(router()->currentPage().key));
    }

    AssessmentConfirmController& controller(const Assessment& assessment) {
        return view.store().notifier(assessmentConfirmControllerProvider(assessment));
    }

    /// Chooses `value` as the input would and taps Confirm.
    void chooseAndConfirm(const Assessment& assessment, const std::string& value) {
        // The answer goes straight to the controller, so this works for an assessment without any
        // input view. Settling before the tap lets the button become enabled from the new state; a
        // tap on a disabled one would do nothing.
        controller(assessment).setAssessmentValue(answer(value));
        view.settle();
        view.tap(view.find(QStringLiteral("confirm-button")));
    }

    /// The first visible item of that name (closed dialogs keep their items), or null.
    QQuickItem* shown(const char* objectName) {
        for (QQuickItem* item : view.findAll(QLatin1String(objectName))) {
            if (item->isVisible()) {
                return item;
            }
        }
        return nullptr;
    }

    /// The heading of the open complete/switch-sides dialog, or "" when none is open.
    QString openDialogHeading() {
        QQuickItem* heading = shown("assessment-complete-dialog-heading");
        return heading ? textOf(heading) : QString();
    }

    /// The side word of the question ("Left", "Right"): the coloured run of its styled text, or
    /// "" when it names none.
    QString sideWord() {
        // Captures the text between the font tags: a run holding "Left " gives "Left" after
        // trimming. A question without a coloured run does not match, and the result is "".
        static const QRegularExpression coloured(QStringLiteral("<font color=\"[^\"]+\">([^<]*)</font>"));
        const QRegularExpressionMatch match =
            coloured.match(textOf(view.find(QStringLiteral("assessment-question"))));
        return match.hasMatch() ? match.captured(1).trimmed() : QString();
    }

    void tapOutside() {
        // The point (4, 4) in the window's corner lies outside the centred dialogs, so the click
        // reaches their backdrop. It is sent to the window because there is no item to aim at.
        QTest::mouseClick(&view.window(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        view.settle();
    }

    // `navigator` and `backend` stand before `view` because its overrides use them: the first is
    // read while `view` is being built, the second assigned when the repository is made. They also
    // outlive the view.
    std::shared_ptr<CountingNavigator> navigator = std::make_shared<CountingNavigator>();
    std::shared_ptr<fakes::FakeAssessmentsRepository> backend;
    ViewHarness view{{systemNavigatorProvider.overrideWithValue(navigator),
                      assessmentRepositoryProvider.overrideWith([this](Ref& ref) {
                          // The fake gets the store's own loop, so its delays pass when the view's
                          // virtual time is advanced.
                          backend = std::make_shared<fakes::FakeAssessmentsRepository>(ref.loop());
                          return std::static_pointer_cast<IAssessmentsRepository>(backend);
                      })}};
};

// ---- the list ----

TEST_F(AssessmentScreens, ListCountsAndMarksOnlyAnsweredAssessmentsAndOpensThePreview) {
    startOn("assessments");
    for (std::int64_t id = 1; id <= 5; ++id) {
        backend->assessments.push_back(makeAssessment(id));
    }
    backend->assessments[0].hasUserData = true;  // the backend's word alone does not count
    // Answer 99 belongs to no listed assessment and must not be counted: the progress reads 2/5,
    // not 3/5. The marks are expected in the rows of ids 2 and 4.
    backend->answers = {{.assessmentId = 2}, {.assessmentId = 4}, {.assessmentId = 99}};

    ASSERT_NE(load(QStringLiteral("AssessmentsListScreen {}")), nullptr);
    EXPECT_NE(view.find(QStringLiteral("assessments-loading-list")), nullptr);
    // With one second per backend call, two seconds cover the assessments and the stored answers
    // even when they are fetched one after the other.
    view.advance(2s);
    ASSERT_NE(view.find(QStringLiteral("assessments-list")), nullptr);

    EXPECT_EQ(textOf(view.find(QStringLiteral("assessments-list-progress"))), QStringLiteral("2/5 complete"));
    const auto items = view.findAll(QStringLiteral("assessment-item"));
    ASSERT_EQ(items.size(), 5U);
    const std::vector<bool> expectedMarks{false, true, false, true, false};
    for (std::size_t i = 0; i < items.size(); ++i) {
        QQuickItem* mark = nullptr;
        // Marks are matched to rows by ancestry, since a search by name covers the whole scene. A
        // row without a mark item counts as unmarked, just like one whose mark is hidden.
        for (QQuickItem* candidate : view.findAll(QStringLiteral("assessment-icon-status"))) {
            if (items[i]->isAncestorOf(candidate)) {
                mark = candidate;
            }
        }
        EXPECT_EQ(mark != nullptr && mark->isVisible(), expectedMarks[i]) << "row " << i;
    }

    // Index 2 is the third row, so the preview must open for id 3.
    view.tap(items[2]);
    ASSERT_EQ(router()->pages().size(), 2U) << "the list stays below the preview";
    EXPECT_EQ(router()->currentLocation(), "/assessment/3");
}

TEST_F(AssessmentScreens, ListBuildsItsLoadingViewOnlyOnceItsWindowShows) {
    startOn("assessments");
    backend->assessments.push_back(makeAssessment(1));
    // Hides the window before the screen loads, so the screen starts out where nothing can be
    // seen.
    view.window().hide();
    view.settle();

    ASSERT_NE(load(QStringLiteral("AssessmentsListScreen {}")), nullptr);
    view.settle();
    EXPECT_EQ(view.find(QStringLiteral("assessments-loading-list")), nullptr) << "nobody could see it";

    view.window().show();
    // This waits in real time while virtual time stands still. The backend has therefore not
    // answered yet, and the loading view is what the window must show.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view.window()));
    EXPECT_NE(view.find(QStringLiteral("assessments-loading-list")), nullptr) << "before the window's first frame";

    view.advance(2s);
    EXPECT_EQ(view.find(QStringLiteral("assessments-loading-list")), nullptr);
    EXPECT_NE(view.find(QStringLiteral("assessments-list")), nullptr);
}

TEST_F(AssessmentScreens, ListFooterCastsItsShadowFromSixAssessmentsOn) {
    const struct {
        int count;
        bool shadow;
        const char* progress;
    } cases[] = {{0, false, "0/0 complete"}, {5, false, "0/5 complete"}, {6, true, "0/6 complete"}};
    for (const auto& c : cases) {
        // The backend outlives the passes of this loop, so the rows of the pass before have to go
        // first.
        backend->assessments.clear();
        for (int id = 1; id <= c.count; ++id) {
            backend->assessments.push_back(makeAssessment(id));
        }
        ASSERT_NE(load(QStringLiteral("AssessmentsListScreen {}")), nullptr);
        view.advance(2s);
        QQuickItem* list = view.find(QStringLiteral("assessments-list"));
        ASSERT_NE(list, nullptr) << c.count;
        EXPECT_EQ(textOf(view.find(QStringLiteral("assessments-list-progress"))), QLatin1String(c.progress));
        QQuickItem* footer = view.find(QStringLiteral("powered-by-bottom"));
        EXPECT_TRUE(footer->isVisible());
        // The limit lies between 5 and 6: five assessments leave the footer flat and the sixth
        // brings the shadow.
        EXPECT_EQ(property(footer, "shadow").toBool(), c.shadow) << c.count << " assessments";
        view.unload();
        view.advance(1s);  // the list controller goes with its last view, so the next load is fresh
    }
}

TEST_F(AssessmentScreens, ListShowsTheErrorScreenWhenTheStoredAnswersFail) {
    backend->assessments = {makeAssessment(1)};
    // The key names the repository call that fails and the value is its message. The assessments
    // themselves arrive, yet the list must not appear without the answers.
    backend->failures = {{"getUserAssessmentsValues", "offline"}};
    ASSERT_NE(load(QStringLiteral("AssessmentsListScreen {}")), nullptr);
    view.advance(2s);
    EXPECT_NE(view.find(QStringLiteral("error-screen")), nullptr);
    EXPECT_EQ(view.find(QStringLiteral("assessments-list")), nullptr);
}

TEST_F(AssessmentScreens, AListOfThousandsMakesRowsOnlyForWhatIsInView) {
    for (std::int64_t id = 1; id <= 3000; ++id) {
        backend->assessments.push_back(makeAssessment(id));
    }
    ASSERT_NE(load(QStringLiteral("AssessmentsListScreen {}")), nullptr);
    view.advance(2s);
    // The progress counts the data and not the rows, so it knows all 3000 while few rows exist.
    EXPECT_EQ(textOf(view.find(QStringLiteral("assessments-list-progress"))), QStringLiteral("0/3000 complete"));
    const auto made = view.findAll(QStringLiteral("assessment-item")).size();
    // The bounds are loose because the number of rows depends on the view's height and on how many
    // it prepares ahead. Making a row per assessment would give 3000 and fail clearly.
    EXPECT_GT(made, 2u);
    EXPECT_LT(made, 30u);
}

// An answer over the byte or item limit reaches the list as a failure like any other.
TEST(AssessmentsListAnswers, AnAnswerBeyondItsLimitsShowsTheErrorScreen) {
    // Declared before `view`, because the override writes to it through a reference.
    std::shared_ptr<fakes::FakeHttpServer> server;
    ViewHarness view{{httpClientProvider.overrideWith([&server](Ref& ref) {
        server = std::make_shared<fakes::FakeHttpServer>(ref.loop());
        return server->factory();
    })}};
    // Makes the fake server now, so that `server` is set before the loop below queues a reply on
    // it.
    view.store().read(httpClientProvider);
    ModuleKeysUpdate update;
    update.apiKey = "key";
    update.userId = "u-1";
    update.apiBaseUrl = "https://api.test";
    view.store().notifier(moduleKeysManagerProvider).updateModuleKeys(update);

    const std::string tooLong = R"({"success": true, "result": [])" + std::string(kMaxBackendAnswerBytes, ' ') + "]}";
    // One item more than the limit, each a copy of the same sample, so this body fails by its
    // count of items.
    const std::string tooMany =
        nlohmann::ordered_json{{"success", true},
                               {"result", std::vector<nlohmann::ordered_json>(kMaxListItems + 1,
                                                                              samples::assessmentJson(1))}}
            .dump();
    for (const std::string& body : {tooLong, tooMany}) {
        // The reply is queued before the screen loads, as loading the screen is what sends the
        // request.
        server->reply(200, body);
        ASSERT_NE(view.load(QStringLiteral("import Kinora\nAssessmentsListScreen {}")), nullptr);
        view.advance(2s);
        EXPECT_NE(view.find(QStringLiteral("error-screen")), nullptr) << body.size() << " bytes";
        EXPECT_EQ(view.find(QStringLiteral("assessments-list")), nullptr);
        view.unload();
        view.advance(1s);
    }
}

// ---- the preview ----

TEST_F(AssessmentScreens, PreviewShowsTheFirstSubAssessmentAndInputScorePushesItsRecord) {
    Assessment primary = makeAssessment(7, "Squat");
    // The parts are stored out of order: id 72 has order 1 but stands second. A preview that
    // simply took the first entry would show "Squat part 2" and later push id 71.
    for (const auto& [id, order] : {std::pair{71, 2}, std::pair{72, 1}, std::pair{73, 3}}) {
        Assessment sub = makeAssessment(id, "Squat part " + std::to_string(order));
        sub.subAssessmentOrder = order;
        sub.cues = {"Stand tall", "Bend the knees"};
        primary.subAssessments.push_back(sub);
    }
    backend->single[7] = primary;
    startOn("assessment", 7);

    ASSERT_NE(load(QStringLiteral("AssessmentPreviewScreen { page: ({ key: '1/1', parameters: { assessmentId: '7' } }) }")),
              nullptr);
    EXPECT_NE(view.find(QStringLiteral("assessment-preview-loading")), nullptr);
    // One second is enough here, since the preview needs a single backend call.
    view.advance(1s);
    EXPECT_EQ(textOf(view.find(QStringLiteral("assessment-preview-label"))), QStringLiteral("Squat part 1"));
    EXPECT_EQ(property(view.find(QStringLiteral("instructions-list")), "texts").toStringList(),
              (QStringList{QStringLiteral("Stand tall"), QStringLiteral("Bend the knees")}));
    QQuickItem* inputScore = view.find(QStringLiteral("input-score-button"));
    EXPECT_EQ(property(inputScore, "Accessible.name").toString(), QStringLiteral("INPUT SCORE"));

    view.tap(inputScore);
    ASSERT_EQ(router()->pages().size(), 2U) << "the preview stays below";
    EXPECT_EQ(router()->currentLocation(), "/assessment-confirm-screen");
    // The pointer form of any_cast returns null for a value of another type instead of throwing,
    // so a wrong record ends in a readable failure on the next line.
    const auto* record = std::any_cast<InitialAssessmentsConfirm>(&router()->currentPage().value);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->assessment.id, 72);
    // The pushed record carries the whole parent with all three parts, which the completion dialog
    // needs to find the part that follows.
    EXPECT_EQ(record->primaryAssessment, primary);
    EXPECT_FALSE(record->nextAssessment) << "the list was never loaded";
}

// ---- the confirm screen ----

TEST_F(AssessmentScreens, ConfirmScreenInTheRootViewFindsTheRecordPushedWithItsPage) {
    startOn("assessments");
    ASSERT_NE(load(QStringLiteral("MyApp {}")), nullptr);
    // Here the app itself builds the page from the route, so the test covers how the record gets
    // from the router to the screen, which `openConfirm` does by hand.
    router()->push("/assessment-confirm-screen",
                   std::any(InitialAssessmentsConfirm{.assessment = makeAssessment(4, "Plank")}));
    view.advance(1s);  // the page transition
    QQuickItem* tab = shown("assessment-confirm-tab");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(textOf(tab), QStringLiteral("PLANK"));
}

TEST_F(AssessmentScreens, GoingBackAndForthLeavesNothingAliveThatNothingShows) {
    Assessment squat = makeAssessment(1, "Squat");
    squat.assessmentType = "Multiple Choice";
    squat.assessmentVideo = "https://media.test/squat.mp4";
    squat.availableAssessmentValues = {answer("1"), answer("2")};
    startOn("assessments");
    backend->assessments = {squat};
    backend->single[1] = squat;
    ASSERT_NE(load(QStringLiteral("MyApp {}")), nullptr);
    view.advance(3s);
    ASSERT_NE(shown("assessment-item"), nullptr);
    // The baseline is taken with the list loaded and no other page opened yet. After the rounds
    // the count must be back at exactly this number.
    const std::size_t listOnly = view.store().holderCount(Lifetime::autoDispose);

    // Pages ignore taps while they slide in; Qt runs that animation in real time.
    const auto settledPage = [this] {
        QObject* stack = view.find(QStringLiteral("page-stack"));
        // Waits up to 5000 ms of real time and returns false if the stack is still moving by then.
        return QTest::qWaitFor([stack] { return !stack->property("busy").toBool(); }, 5000);
    };
    // Three rounds make a leak add up: one holder left behind per round would leave the count
    // three above the baseline.
    for (int round = 0; round < 3; ++round) {
        view.tap(shown("assessment-item"));
        view.advance(2s);
        ASSERT_TRUE(settledPage());
        ASSERT_NE(shown("input-score-button"), nullptr) << "round " << round;
        view.tap(shown("input-score-button"));
        view.advance(1s);
        ASSERT_TRUE(settledPage());
        ASSERT_NE(shown("assessment-type-multiple-choice"), nullptr) << "round " << round;
        // Two pops undo the round: first the confirm page, then the preview, which leaves the list
        // on top again.
        for (int page = 0; page < 2; ++page) {
            router()->pop();
            view.advance(1s);
            ASSERT_TRUE(settledPage());
        }
    }
    view.advance(1s);  // the discards that the pages' ends posted
    EXPECT_EQ(router()->currentLocation(), "/assessments");
    EXPECT_FALSE(view.store().exists(assessmentPreviewScreenControllerProvider(1)));
    EXPECT_EQ(view.store().holderCount(Lifetime::autoDispose), listOnly)
        << "no preview, video player or other auto-discarded holder outlives its view";
}

TEST_F(AssessmentScreens, ConfirmChoosesTheInputByItsExactType) {
    // The match is exact, including case: "Discrete slider" has an input, while "Discrete Slider"
    // with a capital S has none.
    const struct {
        const char* type;
        const char* input;  // "" for none
    } cases[] = {
        {"Drop-down", "AssessmentTypeDropDown"},
        {"Video-Slider", "AssessmentTypeSlider"},
        {"Multiple Choice", "AssessmentTypeMultipleChoice"},
        {"Discrete slider", "AssessmentTypeDiscreteSlider"},
        {"Discrete Slider", ""},
        {"drop-down", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        Assessment assessment = makeAssessment(1);
        assessment.assessmentType = c.type;
        ASSERT_NE(openConfirm({.assessment = assessment}), nullptr) << c.type;
        QQuickItem* notDefined = view.find(QStringLiteral("assessment-type-not-defined"));
        const QString source = property(view.find(QStringLiteral("assessment-input-loader")), "source").toString();
        // The empty string marks a type without an input: the notice shows, the loader gets no
        // source and Confirm stays disabled, so such an assessment cannot be answered.
        if (*c.input == '\0') {
            EXPECT_TRUE(notDefined->isVisible()) << c.type;
            EXPECT_EQ(textOf(notDefined), QStringLiteral("Assessment type not defined"));
            EXPECT_TRUE(source.isEmpty()) << c.type;
            EXPECT_FALSE(view.find(QStringLiteral("confirm-button"))->isEnabled());
        } else {
            EXPECT_FALSE(notDefined->isVisible()) << c.type;
            EXPECT_TRUE(source.endsWith(QStringLiteral("/inputs/%1.qml").arg(QLatin1String(c.input)))) << c.type;
        }
        // Removes the page pushed by this pass, so the router's stack does not grow with the
        // table.
        router()->pop();
    }
}

TEST_F(AssessmentScreens, ConfirmShowsTheQuestionTabAndDirectionsWithTheirFallbacks) {
    Assessment assessment = makeAssessment(1, "Hip hinge");
    // Neither a question nor answering directions are set, so the label has to stand in for the
    // first and this description for the second.
    assessment.description = "How far can you reach?";
    ASSERT_NE(openConfirm({.assessment = assessment}), nullptr);
    EXPECT_EQ(textOf(view.find(QStringLiteral("assessment-confirm-tab"))), QStringLiteral("HIP HINGE"));
    EXPECT_EQ(textOf(view.find(QStringLiteral("assessment-question"))), QStringLiteral("Hip hinge"))
        << "an empty question shows the label, a one-sided one without a side";
    EXPECT_EQ(textOf(view.find(QStringLiteral("assessment-directions"))), QStringLiteral("How far can you reach?"));
    EXPECT_EQ(property(view.find(QStringLiteral("confirm-button")), "Accessible.name").toString(), QStringLiteral("CONFIRM"));
}

TEST_F(AssessmentScreens, BilateralRunAsksToSwitchSidesAndGoBackStartsAgain) {
    Assessment assessment = makeAssessment(1, "Lunge");
    assessment.isBilateral = true;
    // The screen puts the current side in place of {side}, as a coloured run that `sideWord` reads
    // back: "Left" until the first confirmation, then "Right".
    assessment.assessmentQuestion = "Balance on your {side} leg";
    ASSERT_NE(openConfirm({.assessment = assessment}), nullptr);
    QQuickItem* confirm = view.find(QStringLiteral("confirm-button"));
    EXPECT_EQ(sideWord(), QStringLiteral("Left"));
    EXPECT_FALSE(confirm->isEnabled()) << "nothing chosen yet";

    chooseAndConfirm(assessment, "2");
    EXPECT_EQ(sideWord(), QStringLiteral("Right"));
    EXPECT_EQ(openDialogHeading(), QStringLiteral("Switch sides"));
    EXPECT_EQ(textOf(shown("assessment-complete-dialog-title")), QStringLiteral("LUNGE"));
    QQuickItem* goBack = shown("assessment-complete-dialog-secondary");
    EXPECT_EQ(property(goBack, "Accessible.name").toString(), QStringLiteral("GO BACK"));
    // Going back drops the stored left side as well as the current choice, so the state is empty
    // and the run starts at "Left" again.
    view.tap(goBack);
    EXPECT_EQ(openDialogHeading(), QString());
    EXPECT_TRUE(controller(assessment).state().isEmpty());
    EXPECT_EQ(sideWord(), QStringLiteral("Left"));

    chooseAndConfirm(assessment, "2");
    view.tap(shown("assessment-complete-dialog-primary"));  // "Go ahead"
    EXPECT_EQ(openDialogHeading(), QString());
    // The dialog answers a change of state. The choice was already empty after the first side, so
    // setting it to nothing again must not bring the dialog back.
    controller(assessment).setAssessmentValue(std::nullopt);  // an equal state: no dialog again
    view.settle();
    EXPECT_EQ(openDialogHeading(), QString());

    // Leaving with the left side stored and coming back finds it, silently.
    view.unload();
    // The controller's state outlives the view, so the new screen starts on the right side. The
    // dialog must stay closed, because nothing was confirmed just now.
    ASSERT_NE(openConfirm({.assessment = assessment}), nullptr);
    EXPECT_EQ(sideWord(), QStringLiteral("Right"));
    EXPECT_EQ(openDialogHeading(), QString());

    chooseAndConfirm(assessment, "3");
    // Looked up again because the unload removed the earlier button, and the old pointer must not
    // be used any more.
    confirm = view.find(QStringLiteral("confirm-button"));
    EXPECT_TRUE(property(confirm, "loading").toBool()) << "spins while submitting";
    EXPECT_FALSE(confirm->isEnabled());
    view.advance(1s);
    // Both sides travel in a single submission: "2" stored from the left and "3" just chosen for
    // the right. Confirming the first side sent nothing by itself.
    ASSERT_EQ(backend->submissions.size(), 1U);
    EXPECT_EQ(backend->submissions[0].value, "2");
    EXPECT_EQ(backend->submissions[0].rightValue, "3");
    EXPECT_EQ(openDialogHeading(), QStringLiteral("Complete"));
    EXPECT_FALSE(property(confirm, "loading").toBool());
}

TEST_F(AssessmentScreens, FailedSubmissionShowsTheErrorAlertWhichCloseOrATapOutsideCloses) {
    backend->failures = {{"submitAssessmentValue", "offline"}};
    const Assessment assessment = makeAssessment(1);
    // The same record is opened twice, so the second pass also shows that a failed submission does
    // not keep the assessment from being answered again.
    for (const bool byCloseButton : {true, false}) {
        ASSERT_NE(openConfirm({.assessment = assessment}), nullptr);
        chooseAndConfirm(assessment, "2");
        view.advance(1s);
        EXPECT_EQ(textOf(view.find(QStringLiteral("assessment-error-alert-title"))), QStringLiteral("Error"));
        // The backend's message "offline" appears with the prefix "Exception: ".
        EXPECT_EQ(textOf(view.find(QStringLiteral("assessment-error-alert-message"))), QStringLiteral("Exception: offline"));
        EXPECT_EQ(openDialogHeading(), QString()) << "no completion after a failure";
        if (byCloseButton) {
            view.tap(view.find(QStringLiteral("assessment-error-alert-close")));
        } else {
            tapOutside();
        }
        // The alert must be gone from the scene, not merely hidden: `find` would still return a
        // hidden item.
        EXPECT_EQ(view.find(QStringLiteral("assessment-error-alert")), nullptr) << "closed by button " << byCloseButton;
        view.unload();
    }
}

// ---- what a user sees at 390 × 844 ----

/// The item's rectangle in the window.
QRectF sceneRect(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

TEST_F(AssessmentScreens, ALongTitleWrapsAndLeavesTheBackButtonFreeAndTappable) {
    backend->single[7] = makeAssessment(7, "Single-Leg Balance On An Unstable Surface With Your Eyes Closed");
    startOn("assessments");
    // Pushed on top of the list, so that the back button has a page to return to.
    router()->push("/assessment/7");
    ASSERT_NE(load(QStringLiteral("AssessmentPreviewScreen { page: ({ key: '1/%1', parameters: { assessmentId: '7' } }) }")
                       .arg(router()->currentPage().key)),
              nullptr);
    view.advance(1s);
    QQuickItem* back = view.find(QStringLiteral("custom-back-button"));
    QQuickItem* card = view.find(QStringLiteral("assessment-preview-title-card"));
    QQuickItem* label = view.find(QStringLiteral("assessment-preview-label"));
    ASSERT_TRUE(back && card && label);
    EXPECT_FALSE(sceneRect(card).intersects(sceneRect(back))) << "the card stays clear of the back button";
    EXPECT_LE(sceneRect(card).right(), 390);
    // The label is measured against its font's pixel size: more than one and a half times that
    // height is taken as a second line.
    EXPECT_GT(label->height(), 1.5 * label->property("font").value<QFont>().pixelSize()) << "the name wraps";

    view.tap(back);
    EXPECT_EQ(router()->currentLocation(), "/assessments") << "the back button took the tap";
}

TEST_F(AssessmentScreens, EveryMultipleChoiceAnswerIsOnScreenAboveTheConfirmButton) {
    Assessment assessment = makeAssessment(1, "Overhead reach");
    assessment.assessmentType = "Multiple Choice";
    assessment.assessmentQuestion = "How high can you reach with both arms straight above your head?";
    assessment.answeringDirections = "Choose the answer that is closest to what you managed.";
    // Four answers fill two rows in the two-column grid. With buttons 80 high and 16 between rows
    // that is 80 + 16 + 80 = 176, which has to fit below the long question and directions.
    for (int i = 1; i <= 4; ++i) {
        assessment.availableAssessmentValues.push_back(answer(std::to_string(i)));
    }
    ASSERT_NE(openConfirm({.assessment = assessment}), nullptr);
    view.settle();
    const auto buttons = view.findAll(QStringLiteral("multiple-choice-button"));
    ASSERT_EQ(buttons.size(), 4u);
    // Compares scene rectangles, so the check holds however deep the buttons are nested. A button
    // lower than the top edge of Confirm would need scrolling to be seen.
    const QRectF confirm = sceneRect(view.find(QStringLiteral("confirm-button")));
    for (QQuickItem* button : buttons) {
        const QRectF shown = sceneRect(button);
        EXPECT_GE(shown.top(), 0);
        EXPECT_LE(shown.bottom(), confirm.top()) << textOf(button).toStdString() << " is hidden below the fold";
    }
}

TEST_F(AssessmentScreens, ClosingTheErrorAlertOverTheAnswersLeavesThemCleared) {
    backend->failures = {{"submitAssessmentValue", "offline"}};
    Assessment assessment = makeAssessment(1, "Toe touch");
    assessment.assessmentType = "Drop-down";
    // Six answers give a column of panels long enough to reach below the middle of the screen,
    // where the alert's Close button appears.
    for (int i = 1; i <= 6; ++i) {
        assessment.availableAssessmentValues.push_back(answer(std::to_string(i)));
    }
    ASSERT_NE(openConfirm({.assessment = assessment}), nullptr);
    // Chooses the third answer through its header, as a user would; `at` throws if fewer than
    // three headers were made.
    view.tap(view.findAll(QStringLiteral("drop-down-header")).at(2));
    view.tap(view.find(QStringLiteral("confirm-button")));
    view.advance(1s);
    QQuickItem* close = view.find(QStringLiteral("assessment-error-alert-close"));
    ASSERT_NE(close, nullptr);
    // The point is taken while the alert is open, since the button cannot be measured after
    // closing.
    const QPointF at = sceneRect(close).center();
    // Checks the test's own setup: without a header at this point, a tap that fell through the
    // alert would hit nothing and the test would prove nothing.
    bool headerBelow = false;
    for (QQuickItem* header : view.findAll(QStringLiteral("custom-expansion-panel-header"))) {
        headerBelow = headerBelow || sceneRect(header).contains(at);
    }
    ASSERT_TRUE(headerBelow) << "the case needs a panel header under the Close button";

    view.tap(close);
    view.settle();
    EXPECT_EQ(view.find(QStringLiteral("assessment-error-alert")), nullptr);
    // The failed submission had cleared the choice. A tap that reached the header below would
    // choose an answer again and enable Confirm.
    EXPECT_FALSE(controller(assessment).state().currentAvailableAssessmentValue) << "the tap reached the answers";
    EXPECT_FALSE(view.find(QStringLiteral("confirm-button"))->isEnabled());
}

TEST_F(AssessmentScreens, AnOverlongErrorTextIsCappedAndWrapsInsideItsAlert) {
    backend->failures = {{"submitAssessmentValue", std::string(100'000, 'x')}};
    const Assessment assessment = makeAssessment(1);
    ASSERT_NE(openConfirm({.assessment = assessment}), nullptr);
    chooseAndConfirm(assessment, "2");
    view.advance(1s);
    QQuickItem* alert = view.find(QStringLiteral("assessment-error-alert"));
    QQuickItem* message = view.find(QStringLiteral("assessment-error-alert-message"));
    ASSERT_TRUE(alert && alert->parentItem() && message);

    const QString text = textOf(message);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Exception: xxx"))) << text.left(40).toStdString();
    // The limit counts bytes and the size counts characters; for this text of plain "x" both
    // agree. The extra one is for the ellipsis, a single character in a QString.
    EXPECT_LE(static_cast<std::size_t>(text.size()), kShownErrorTextBytes + 1) << "the shown text is capped";
    EXPECT_TRUE(text.endsWith(QChar(0x2026))) << "the cut is marked";

    // The parent item serves as the dialog's frame, including the space around the alert's
    // content.
    const QRectF frame = sceneRect(alert->parentItem());
    // Measures the painted text by its content size. The item's own width and height would not
    // reveal a long word running out of it.
    const QRectF painted = message->mapRectToScene(QRectF(0, 0, property(message, "contentWidth").toReal(),
                                                          property(message, "contentHeight").toReal()));
    EXPECT_TRUE(frame.contains(painted)) << "text " << painted.width() << " x " << painted.height() << " in a dialog "
                                         << frame.width() << " x " << frame.height();
    EXPECT_TRUE(QRectF(0, 0, 390, 844).contains(frame)) << "the dialog stays on the screen";
}

TEST_F(AssessmentScreens, TextColoursFollowTheHostPalette) {
    // The same value as "#101820" in the message below, with full opacity in the top byte.
    const QColor black = QColor::fromRgba(0xFF101820);
    const QColor navy = QColor::fromRgba(0xFF2A1040);
    ModuleKeysUpdate update = parseModuleKeysMessage(
        R"({"apiKey": "k", "userId": "u", "theme": {"colors": {"kinora_black": "#101820", "kinora_navy": "#2A1040"}}})");
    view.store().notifier(moduleKeysManagerProvider).updateModuleKeys(update);
    view.settle();

    // The failure is needed to bring up the error alert, whose two colours are checked last: the
    // title follows kinora_navy and the message kinora_black.
    backend->failures = {{"submitAssessmentValue", "offline"}};
    Assessment assessment = makeAssessment(1, "Squat");
    assessment.assessmentType = "Video-Slider";  // without a video: the empty-video caption
    ASSERT_NE(openConfirm({.assessment = assessment}), nullptr);
    view.settle();
    EXPECT_EQ(property(view.find(QStringLiteral("assessment-question")), "color").value<QColor>(), black);
    EXPECT_EQ(property(view.find(QStringLiteral("assessment-directions")), "color").value<QColor>(), black);
    EXPECT_EQ(property(view.find(QStringLiteral("empty-video-text")), "color").value<QColor>(), black);

    controller(assessment).setAssessmentValue(answer("1"));
    view.settle();
    view.tap(view.find(QStringLiteral("confirm-button")));
    view.advance(1s);
    EXPECT_EQ(property(view.find(QStringLiteral("assessment-error-alert-title")), "color").value<QColor>(), navy);
    EXPECT_EQ(property(view.find(QStringLiteral("assessment-error-alert-message")), "color").value<QColor>(), black);
}

class CompleteDialog : public AssessmentScreens {
protected:
    /// Answers `record`'s one-sided assessment on a stack "/", "/assessments", "/assessment/7"
    /// and the confirm screen, until the completion dialog shows.
    void complete(const InitialAssessmentsConfirm& record, const std::string& startingPage = "directory") {
        startOn(startingPage, 7);
        // When the module starts on "assessment" the router already stands on "/assessment/7", and
        // further pushes would give it pages that this start does not have.
        if (startingPage != "assessment") {
            router()->push("/assessments");
            router()->push("/assessment/7");
        }
        // The ASSERTs here end the helper but not the test that called it.
        ASSERT_NE(openConfirm(record), nullptr);
        chooseAndConfirm(record.assessment, "1");
        view.advance(1s);
        ASSERT_EQ(openDialogHeading(), QStringLiteral("Complete"));
    }
    /// An item of the open completion dialog (the closed switch-sides dialog has its own).
    QQuickItem* dialogButton(const char* objectName) {
        // Both dialogs use the same names for their items, so each candidate's parents are climbed
        // until a completion dialog is met. Only the dialog has to be visible, not the item:
        // `primary` can thus return a hidden button, which one test checks.
        for (QQuickItem* item : view.findAll(QLatin1String(objectName))) {
            QQuickItem* dialog = item;
            while (dialog && dialog->objectName() != QLatin1String("assessment-complete-dialog")) {
                dialog = dialog->parentItem();
            }
            if (dialog && dialog->isVisible()) {
                return item;
            }
        }
        return nullptr;
    }
    QQuickItem* primary() { return dialogButton("assessment-complete-dialog-primary"); }
    QQuickItem* secondary() { return dialogButton("assessment-complete-dialog-secondary"); }
    QString label(QQuickItem* button) { return property(button, "Accessible.name").toString(); }

    Assessment first = [] { Assessment a = makeAssessment(11, "Part one"); a.subAssessmentOrder = 1; return a; }();
    Assessment second = [] { Assessment a = makeAssessment(12, "Part two"); a.subAssessmentOrder = 2; return a; }();
    // The parts are listed with the second one first, so a dialog that went by position instead of
    // `subAssessmentOrder` would pick the wrong part. The initialiser reads `first` and `second`,
    // which must stay declared above it.
    Assessment primaryAssessment = [this] {
        Assessment a = makeAssessment(7, "Squat");
        a.subAssessments = {second, first};
        return a;
    }();
    Assessment following = makeAssessment(9, "Reach");
};

TEST_F(CompleteDialog, NextAssessmentReplacesTheScreenWithTheNextSubAssessment) {
    complete({.assessment = first, .primaryAssessment = primaryAssessment, .nextAssessment = following});
    EXPECT_EQ(textOf(shown("assessment-complete-dialog-title")), QStringLiteral("PART ONE"));
    EXPECT_EQ(label(primary()), QStringLiteral("NEXT ASSESSMENT"));
    // An unchanged depth together with a new current page shows that the screen was replaced; a
    // push would make the stack one deeper.
    const auto depth = router()->pages().size();
    view.tap(primary());
    EXPECT_EQ(router()->pages().size(), depth);
    EXPECT_EQ(router()->currentLocation(), "/assessment-confirm-screen");
    const auto* record = std::any_cast<InitialAssessmentsConfirm>(&router()->currentPage().value);
    ASSERT_NE(record, nullptr);
    // The new record hands on the parent and the following assessment, so the dialog after part
    // two can still offer the next step.
    EXPECT_EQ(*record, (InitialAssessmentsConfirm{.assessment = second, .primaryAssessment = primaryAssessment,
                                                  .nextAssessment = following}));
}

TEST_F(CompleteDialog, DoAnotherAssessmentClosesAndReplacesTheScreenWithThePreview) {
    // Part two has the highest order, so no part is left and the button moves on to the following
    // assessment, id 9. It opens that one's preview rather than its confirm screen.
    complete({.assessment = second, .primaryAssessment = primaryAssessment, .nextAssessment = following});
    EXPECT_EQ(label(primary()), QStringLiteral("DO ANOTHER ASSESSMENT"));
    const auto depth = router()->pages().size();
    view.tap(primary());
    EXPECT_EQ(openDialogHeading(), QString());
    EXPECT_EQ(router()->pages().size(), depth);
    EXPECT_EQ(router()->currentLocation(), "/assessment/9");
}

TEST_F(CompleteDialog, WithoutANextAssessmentOnlyTheSecondaryButtonShows) {
    // No parent and no following assessment, so there is nothing for the primary button to lead
    // to.
    complete({.assessment = makeAssessment(5)});
    EXPECT_FALSE(primary()->isVisible());
    EXPECT_TRUE(secondary()->isVisible());
    QQuickItem* video = dialogButton("assessment-complete-dialog-video");
    // The distance from the video's lower edge to the button's upper edge. If the hidden primary
    // button still took up room, the gap would be at least its height.
    const qreal gap = secondary()->mapToScene({0, 0}).y() - video->mapToScene({0, video->height()}).y();
    EXPECT_LT(gap, primary()->height()) << "the secondary button sits directly under the video";
    tapOutside();
    EXPECT_EQ(openDialogHeading(), QStringLiteral("Complete")) << "the backdrop does not close it";
}

TEST_F(CompleteDialog, SecondaryButtonLeavesTheModuleOrReturnsToTheListByTheStartPage) {
    complete({.assessment = makeAssessment(5)}, "directory");
    EXPECT_EQ(label(secondary()), QStringLiteral("SEE ALL"));
    view.tap(secondary());
    // Started from the directory, the module holds the list in its own stack, so the button
    // returns there and sends no close request.
    EXPECT_EQ(router()->currentLocation(), "/assessments");
    EXPECT_EQ(navigator->closeRequests, 0);

    // A new assessment id gives the second part a controller of its own, without the answer from
    // the first.
    view.unload();
    complete({.assessment = makeAssessment(6)}, "assessment");
    EXPECT_EQ(label(secondary()), QStringLiteral("GO BACK"));
    view.tap(secondary());
    // Started on the assessment itself, the router has no list to go back to. The confirm page
    // goes, the start page stays, and the platform is asked once to close the module.
    EXPECT_EQ(router()->pages().size(), 1U);
    EXPECT_EQ(router()->currentLocation(), "/assessment/7");
    EXPECT_EQ(navigator->closeRequests, 1);
}

TEST_F(CompleteDialog, TheSecondaryButtonIsFlatTextInTheAssessmentsColourThatReadsOnTheBackdrop) {
    complete({.assessment = makeAssessment(5)});
    QQuickItem* button = secondary();
    ASSERT_NE(button, nullptr);
    // The colours are read from the drawn picture, since the backdrop seen behind a flat button is
    // not a property of the button.
    const QImage screen = view.grab();
    const QRectF shown = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    // Between the rounded ends and the label: the dimmed backdrop shows through.
    QColor backdrop;
    // For a button 200 wide the samples lie 24, 40, 160 and 176 from its left edge, on both sides
    // of the label. Scene positions are used as image pixels, which needs a grab at scale 1.
    for (const int percent : {12, 20, 80, 88}) {
        const QPointF at(shown.left() + shown.width() * percent / 100, shown.center().y());
        const QColor drawn = screen.pixelColor(at.toPoint());
        EXPECT_LE(drawn.lightness(), 140) << "no fill at " << percent << " %: " << drawn.name().toStdString();
        // The last sample, at 88 %, is kept as the background for the contrast check below.
        backdrop = drawn;
    }
    QQuickItem* text = nullptr;
    // Looks through the button's direct children only, so the label has to stay one of them.
    for (QQuickItem* item : button->childItems()) {
        text = item->objectName() == QLatin1String("flat-text-button-label") ? item : text;
    }
    ASSERT_NE(text, nullptr);
    const QColor colour = property(text, "color").value<QColor>();
    EXPECT_GE(contrastRatio(colour.rgba(), backdrop.rgba()), 4.5)
        << colour.name().toStdString() << " on " << backdrop.name().toStdString();
    // Contrast alone would also accept white, so blue has to exceed red by more than 8.
    EXPECT_GT(colour.blue(), colour.red() + 8) << "still the assessments blue: " << colour.name().toStdString();
}

}  // namespace
}  // namespace kinora::testing
