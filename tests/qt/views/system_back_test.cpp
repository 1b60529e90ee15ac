// The system back (a phone's back key or gesture, Escape on a keyboard): an open dialog closes
// first, as its own close button closes it; then the screen does what its round back button does.

#include <QQmlContext>
#include <QQmlProperty>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "counting_navigator.h"
#include "../../core/fakes/fake_assessments_repository.h"
#include "navigation/router_provider.h"
#include "persistence/module_keys_manager.h"
#include "ports/port_providers.h"
#include "view_harness.h"
#include "view_queries.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

/// The root view over a fake assessments backend, with the platform's close request counted.
class SystemBack : public ::testing::Test {
protected:
    // Sets up the fake backend and then hands over the module keys as a host would. Call it before
    // loading the app, so that the first page is the one named here. `assessmentId` stays empty
    // unless the starting page is a single assessment.
    void startOn(const std::string& startingPage, std::optional<std::int64_t> assessmentId = std::nullopt) {
        // The first read runs the override below, which is what fills `backend`; without it the
        // next line would go through a null pointer.
        view.store().read(assessmentRepositoryProvider);
        backend->assessments = {Assessment{.id = 1, .label = "Squat"}};
        // The same assessment is put in the list and under id 1, the id that `/assessment/1`
        // names.
        backend->single[1] = backend->assessments[0];
        ModuleKeysUpdate update;
        update.apiKey = "key";
        update.userId = "u-1";
        update.startingPage = startingPage;
        update.assessmentId = assessmentId;
        view.store().notifier(moduleKeysManagerProvider).updateModuleKeys(update);
        view.settle();
    }

    std::shared_ptr<Router> router() { return view.store().read(routerProvider); }

    /// Lets the pages slide to their places (Qt runs that animation in real time).
    void settlePages() {
        // Two kinds of time pass here: the harness is moved on by two seconds, then real time runs
        // until the stack is no longer busy, for 5000 ms at most. A key pressed during the slide
        // would meet a stack still in transition.
        view.advance(2s);
        QObject* stack = view.find(QStringLiteral("page-stack"));
        ASSERT_NE(stack, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([stack] { return !stack->property("busy").toBool(); }, 5000));
    }

    void press(Qt::Key key) {
        // The click goes to the window, not to a chosen item, so the app itself decides what takes
        // the key.
        QTest::keyClick(&view.window(), key);
        view.settle();
    }

    // Declared before `view`, whose initializer reads it: members are built in the order of
    // declaration, so a later one would still be unset there.
    std::shared_ptr<CountingNavigator> navigator = std::make_shared<CountingNavigator>();
    std::shared_ptr<fakes::FakeAssessmentsRepository> backend;
    ViewHarness view{{systemNavigatorProvider.overrideWithValue(navigator),
                      assessmentRepositoryProvider.overrideWith([this](Ref& ref) {
                          // The fake needs the loop from `ref`, so it can only be built inside the
                          // provider. The fixture keeps the concrete type to fill in data, while
                          // the app gets the same object through its interface.
                          backend = std::make_shared<fakes::FakeAssessmentsRepository>(ref.loop());
                          return std::static_pointer_cast<IAssessmentsRepository>(backend);
                      })}};
};

// A back with a page beneath pops it and asks for no close; a back on the first page leaves the
// location alone and asks once. From `assessments`, with `/assessment/1` pushed, Back gives
// `/assessments` and 0 requests; with nothing pushed, it gives `/assessments` and 1.
TEST_F(SystemBack, PopsADeeperPageAndLeavesTheModuleFromItsFirstPage) {
    const struct {
        const char* startingPage;
        // Set only in the `assessment` row, where `/assessment/1` is itself the first page: Escape
        // there asks to close, though the same location is popped when it was pushed over the
        // list.
        std::optional<std::int64_t> assessmentId;
        const char* pushed;  // "" for none
        Qt::Key key;
        const char* locationAfter;
        int closeRequests;
    } cases[] = {
        {"assessments", std::nullopt, "/assessment/1", Qt::Key_Back, "/assessments", 0},
        {"assessments", std::nullopt, "/assessment/1", Qt::Key_Escape, "/assessments", 0},
        {"assessments", std::nullopt, "", Qt::Key_Back, "/assessments", 1},
        {"assessment", 1, "", Qt::Key_Escape, "/assessment/1", 1},
        {"directory", std::nullopt, "", Qt::Key_Back, "/", 1},
        {"directory", std::nullopt, "/prescriptions", Qt::Key_Back, "/", 0},
        {"workout", std::nullopt, "", Qt::Key_Back, "/workout", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.startingPage) + " + " + c.pushed + (c.key == Qt::Key_Back ? " Back" : " Escape"));
        // One navigator serves all the rows, so its count starts again for each; otherwise the
        // request from the third row would show up in the fourth as 2.
        navigator->closeRequests = 0;
        startOn(c.startingPage, c.assessmentId);
        ASSERT_NE(view.load(QStringLiteral("import Kinora\nMyApp {}")), nullptr);
        settlePages();
        // Compared as a `std::string`, because two `const char*` would be compared by address.
        if (std::string(c.pushed) != "") {
            router()->push(c.pushed);
            settlePages();
        }
        press(c.key);
        settlePages();
        EXPECT_EQ(router()->currentLocation(), c.locationAfter);
        EXPECT_EQ(navigator->closeRequests, c.closeRequests);
        view.unload();
    }
}

// Each row needs two backs: the first closes the dialog and leaves `/assessment/1` in place, the
// second pops to `/assessments`.
TEST_F(SystemBack, ClosesAnOpenDialogFirstAsItsCloseButtonDoes) {
    const struct {
        const char* dialog;
        const char* open;     // how the screen opens it
        // The expected value of `calls` after the back. `openFor(false)` has the same handler as
        // `openFor(true)` but expects 0, so the way of opening decides whether a resume is
        // reported.
        int staysOrResumes;  // what its close button would report
    } dialogs[] = {
        {"LeaveSessionDialog { objectName: 'dialog'; onStayChosen: page.calls += 1 }", "open()", 1},
        {"AudioSettingsDialog { objectName: 'dialog'; onResumeAsked: page.calls += 1 }", "openFor(true)", 1},
        {"AudioSettingsDialog { objectName: 'dialog'; onResumeAsked: page.calls += 1 }", "openFor(false)", 0},
        {"ExerciseVideoDialog { objectName: 'dialog'; name: 'Squat' }", "open()", 0},
        {"AssessmentCompleteDialog { objectName: 'dialog'; heading: 'Complete' }", "open()", 0},
        {"AssessmentErrorAlert { objectName: 'dialog'; message: 'No' }", "open()", 0},
    };
    startOn("assessments");
    router()->push("/assessment/1");
    for (const auto& d : dialogs) {
        SCOPED_TRACE(std::string(d.dialog) + " " + d.open);
        // `%1` becomes the opening call and `%2` the dialog. The dialog gains an id so that
        // `openDialog()` can reach it, and keeps its object name so that `findChild` can. The
        // first row yields `dialog.open()`.
        QQuickItem* page = view.load(QStringLiteral("import QtQuick\nimport Kinora\nItem { id: page\n"
                                                    "property int calls: 0\nfunction openDialog() { dialog.%1 }\n"
                                                    "MyApp { anchors.fill: parent }\n%2 }")
                                         .arg(QLatin1String(d.open), QString(QLatin1String(d.dialog)).replace(
                                                                         "objectName: 'dialog'", "id: dialog; objectName: 'dialog'")));
        ASSERT_NE(page, nullptr);
        settlePages();
        QObject* dialog = page->findChild<QObject*>(QStringLiteral("dialog"));
        ASSERT_NE(dialog, nullptr);
        QMetaObject::invokeMethod(page, "openDialog");
        // A popup counts as opened only when its enter transition is over, and stays visible until
        // its exit transition ends, hence a second after opening and another after the back.
        view.advance(1s);
        ASSERT_TRUE(dialog->property("opened").toBool());

        press(Qt::Key_Back);
        view.advance(1s);
        EXPECT_FALSE(dialog->property("visible").toBool()) << "the dialog closes";
        EXPECT_EQ(property(page, "calls").toInt(), d.staysOrResumes);
        EXPECT_EQ(router()->currentLocation(), "/assessment/1") << "the page stays while a dialog takes the back";

        press(Qt::Key_Back);
        settlePages();
        EXPECT_EQ(router()->currentLocation(), "/assessments") << "with the dialog closed the page pops";
        // Never reset in this test, so it covers the rows so far: no back has reached the
        // platform.
        EXPECT_EQ(navigator->closeRequests, 0);
        view.unload();
        // The router outlives the unloaded view, and the second back popped this page, so it is
        // pushed again for the next row.
        router()->push("/assessment/1");
    }
}

}  // namespace
}  // namespace kinora::testing
