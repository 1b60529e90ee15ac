/*
 * Runs a KinoraModule in the test process and plays its host: a method channel on the module's
 * messenger sends the configuration as JSON and takes the counters that come back. The fixture's
 * handlers only record what arrives, and the tests turn the event loop until the recorded state,
 * the router's location or the page stack shows the expected result. Tests that need a backend
 * point `apiBaseUrl` at a loopback server, whose request counts and held answers show when the
 * module calls out.
 */
#include "main/qt/kinora_module.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "file_cache_test_server.h"
#include "navigation/router_provider.h"
#include "platform/qt/media/qt_media_adapters.h"
#include "services/method_channel.h"
#include "navigation/exit.h"

namespace kinora {
namespace {

// Polls without waiting for events, for up to 10 seconds. `done` runs on every turn and once more
// at the end, so it must be safe to repeat.
bool processUntil(const std::function<bool()>& done) {
    QElapsedTimer guard;
    guard.start();
    while (!done() && guard.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

// The leading `::` picks GoogleTest's namespace, since `kinora::testing` from the server header
// hides it here.
class KinoraModuleTest : public ::testing::Test {
protected:
    KinoraModuleTest() : channel(module.hostMessenger(), std::string(kHostChannelName)) {
        window.resize(390, 844);
        channel.setMethodCallHandler([this](MethodCall call) -> Task<EncodableValue> {
            if (call.method == "receiveResult") {
                received.push_back(call.arguments.get<std::string>());
            }
            // Any method gets an empty success value, including ones the handler does not record.
            co_return EncodableValue{};
        });
        QObject::connect(&module, &KinoraModule::closeRequested, [this] { ++closeRequests; });
    }

    std::string location() { return module.store().read(routerProvider)->currentLocation(); }

    // The module receives its configuration as the argument of "getResult". Callers wait on
    // `answered`, which stays set until a test resets it.
    void configure(const std::string& json) {
        handle = start(channel.invokeMethod("getResult", EncodableValue(json)),
                       [this](EncodableValue) { answered = "ok"; },
                       [this](std::exception_ptr) { answered = "error"; });
    }

    QQuickWindow window;
    // Declared after `window` and before `channel`: the channel's initializer uses the module's
    // messenger, and on destruction the channel goes first and the window last.
    KinoraModule module;
    MethodChannel channel;
    std::vector<std::string> received;
    int closeRequests = 0;
    std::optional<std::string> answered;
    TaskHandle handle;
};

TEST_F(KinoraModuleTest, StartsOnTheEmptyKeysPageAndFollowsTheHostsConfiguration) {
    QQuickItem* root = module.showIn(window);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(window.title(), "KINORA SDK Module");
    EXPECT_EQ(location(), "/empty-keys");

    configure(R"({"apiKey":"k","userId":"u","startingPage":"minis"})");
    ASSERT_TRUE(processUntil([&] { return answered.has_value(); }));
    EXPECT_EQ(answered, "ok");
    ASSERT_TRUE(processUntil([&] { return location() == "/minis"; }));
    auto* stack = root->findChild<QQuickItem*>("page-stack");
    ASSERT_NE(stack, nullptr);
    const auto shownRoute = [&] {
        auto* top = stack->property("currentItem").value<QQuickItem*>();
        return top ? top->property("page").toMap().value("routeName").toString() : QString();
    };
    // The router's location can be right before the stack shows the page, so the top item is
    // polled too; no top item reads as an empty name.
    EXPECT_TRUE(processUntil([&] { return shownRoute() == "minis"; })) << shownRoute().toStdString();
    // A depth of 1 means no page is left underneath; with the empty-keys page still below, it
    // would be 2.
    EXPECT_EQ(stack->property("depth").toInt(), 1);
}

TEST_F(KinoraModuleTest, ExitSendsTheCountersAndAsksTheHostToClose) {
    module.showIn(window);
    configure(R"({"apiKey":"k","userId":"u"})");
    ASSERT_TRUE(processUntil([&] { return location() == "/"; }));
    exitSDK(module.store());
    ASSERT_TRUE(processUntil([&] { return closeRequests == 1 && received.size() == 1; }));
    EXPECT_EQ(received.front(),
              R"({"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0})");
}

TEST_F(KinoraModuleTest, AMalformedConfigurationFailsTheHostsCall) {
    module.showIn(window);
    // `userId` is a number where the other tests pass a string, and the start route must stay as
    // it was.
    configure(R"({"apiKey":"k","userId":7})");
    ASSERT_TRUE(processUntil([&] { return answered.has_value(); }));
    EXPECT_EQ(answered, "error");
    EXPECT_EQ(location(), "/empty-keys");
}

// "127.1" reaches the loopback server, but only the dotted-quad form counts as this device: here
// it stands for another machine.
TEST_F(KinoraModuleTest, PlainHttpToAnotherMachineWaitsForTheHostsPermission) {
    testing::MediaServer backend;
    backend.route("/api/v1/assessments", {.body = R"({"success":true,"result":[]})"});
    const QUrl local = backend.url("");
    const std::string remote = "http://127.1:" + std::to_string(local.port());
    // The refused pass comes first because the server's count runs across both: 0 after it, then
    // 1. A request let through too early would also make the second count 2.
    for (const bool allowed : {false, true}) {
        module.setCleartextAllowed(allowed);
        configure(R"({"apiKey":"k","userId":"u","startingPage":"assessments","apiBaseUrl":")" + remote + R"("})");
        ASSERT_TRUE(processUntil([&] { return answered.has_value(); }));
        module.showIn(window);
        bool settled = false;
        // Waiting for the module to settle gives the zero meaning; checked sooner, it could just
        // mean that no request had gone out yet.
        module.whenSettled([&] { settled = true; });
        ASSERT_TRUE(processUntil([&] { return settled; }));
        EXPECT_EQ(backend.requests("/api/v1/assessments"), allowed ? 1 : 0) << "allowed " << allowed;
        module.hide();
        // Otherwise the next pass would take this pass's answer for its own and not wait.
        answered.reset();
    }
}

// A host holds its window back until the module has settled: the start page's two calls run one
// after the other, so the module must not count itself settled in the gap between them.
TEST_F(KinoraModuleTest, SettlesOnceTheStartPagesCallsAreAllAnswered) {
    testing::MediaServer backend;
    const QByteArray emptyList = R"({"success":true,"result":[]})";
    backend.route("/api/v1/assessments", {.body = emptyList, .held = true});
    backend.route("/api/v1/assessment_values", {.body = emptyList, .held = true});
    configure(R"({"apiKey":"k","userId":"u","startingPage":"assessments","apiBaseUrl":")" +
              backend.url("").toStdString() + R"("})");
    ASSERT_TRUE(processUntil([&] { return answered.has_value(); }));
    module.showIn(window);
    int settled = 0;
    module.whenSettled([&] { ++settled; });

    ASSERT_TRUE(testing::processUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_EQ(settled, 0);
    backend.release();
    ASSERT_TRUE(testing::processUntil([&] { return backend.requests("/api/v1/assessment_values") == 1; }));
    // The gap has passed by now: one answer is in and the other call is held, so a count of 1 here
    // would mean the module settled between them.
    EXPECT_EQ(settled, 0);
    ASSERT_TRUE(testing::processUntil([&] { return backend.heldCount() == 1; }));
    backend.release();
    EXPECT_TRUE(testing::processUntil([&] { return settled == 1; }));

    // Once settled, a new wait is answered on the loop's next turn.
    module.whenSettled([&] { ++settled; });
    EXPECT_TRUE(testing::processUntil([&] { return settled == 2; }));
}

}  // namespace
}  // namespace kinora

int main(int argc, char** argv) {
    // Both variables are set before the application object exists, because Qt picks its platform
    // plug-in while constructing it. A platform chosen by the caller is kept.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // also when tests are listed at build time
    }
    QGuiApplication app(argc, argv);
    kinora::qt::useMediaAdapters(kinora::qt::linkedMediaAdapters());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
