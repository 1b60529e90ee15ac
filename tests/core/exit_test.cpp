/*
 * Checks what leaving the module does: the usage counters go to the host as a "receiveResult"
 * call, the router pops back to its start route, and the platform navigator is asked to close.
 * Most cases use the module harness, where a message from the host sets the keys and the start
 * page before the router is read. The last two build a bare store to see how an exit behaves
 * without that setup. The loop has to run after an exit before its effects are checked.
 */
#include "navigation/exit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/fakes/module_harness.h"
#include "navigation/router_provider.h"
#include "persistence/usage_data_manager.h"

namespace kinora {
namespace {

using fakes::ModuleHarness;
using fakes::success;

class ExitTest : public ::testing::Test, protected ModuleHarness {
protected:
    // The starting page "assessments" gives a router whose stack is just "/assessments".
    void SetUp() override {
        getResult(R"({"apiKey": "k", "userId": "u", "startingPage": "assessments"})");
    }
    // Read anew on each call, because a change of the start page replaces the router and a kept
    // pointer would show the old stack.
    std::shared_ptr<Router> router() { return store.read(routerProvider); }
    // Lists the locations from the bottom of the stack to the top.
    std::vector<std::string> stack() {
        std::vector<std::string> result;
        for (const Page& page : router()->pages()) result.push_back(page.location);
        return result;
    }
    /// The texts of the "receiveResult" calls that reached the host.
    std::vector<std::string> sentResults() {
        // A call with another method name fails the test here but is still collected, so the
        // counts in the tests cover whatever reached the host.
        std::vector<std::string> texts;
        for (const MethodCall& call : hostReceivedCalls()) {
            EXPECT_EQ(call.method, "receiveResult");
            texts.push_back(call.arguments.get<std::string>());
        }
        return texts;
    }
    void exitAndSettle() {
        exitSDK(store);
        loop.runPending();
    }
};

TEST_F(ExitTest, OnTheStartPageItSendsTheCountersAndClosesWithoutPopping) {
    // Moves a counter off its initial value, so the JSON compared below is not that of untouched
    // counters.
    store.notifier(usageDataManagerProvider).incrementAssessmentsSubmitted();
    const std::shared_ptr<Router> before = router();

    exitAndSettle();

    EXPECT_EQ(sentResults(), std::vector<std::string>{store.read(usageDataManagerProvider).toJson()});
    EXPECT_EQ(navigator->pops, 1);
    EXPECT_EQ(router(), before);
    EXPECT_EQ(stack(), std::vector<std::string>{"/assessments"});
}

// The counters run on across exits, so the first result carries 1 and the second 2.
TEST_F(ExitTest, TwoExitsSendTwiceAndDoNotResetTheCounters) {
    auto& usage = store.notifier(usageDataManagerProvider);
    usage.incrementAssessmentsSubmitted();
    exitAndSettle();
    usage.incrementAssessmentsSubmitted();
    exitAndSettle();

    const std::vector<std::string> sent = sentResults();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].find(R"("assessmentsSubmitted":1)"), std::string::npos) << sent[0];
    EXPECT_NE(sent[1].find(R"("assessmentsSubmitted":2)"), std::string::npos) << sent[1];
    EXPECT_EQ(navigator->pops, 2);
}

TEST_F(ExitTest, PopsBackToTheStartRouteBeforeClosing) {
    struct Case {
        const char* name;
        std::vector<std::string> pushed;  // on top of the start page "/assessments"
        bool replaceStart;                // the start page replaced by the first pushed one
        std::vector<std::string> left;
        bool closes;
    };
    // In the first case two pages are popped. In the second "/minis" has taken the place of the
    // start page, so popping ends at the last page left and the module still closes. In the third
    // just "/assessment/5" is popped, since the next page down already matches the start route,
    // and the navigator is not called.
    const std::vector<Case> cases{
        {"three deep", {"/assessment/4", "/assessment-confirm-screen"}, false, {"/assessments"}, true},
        {"start route no longer on the stack",
         {"/minis", "/buildr-session-loading"}, true, {"/minis"}, true},
        {"start route also higher up: stops there and stays open",
         {"/assessment/4", "/assessments", "/assessment/5"}, false,
         {"/assessments", "/assessment/4", "/assessments"}, false},
    };
    for (const auto& c : cases) {
        // The detour through another start page makes the next message a real change; otherwise
        // the pages of the previous case could still be on the stack.
        getResult(R"({"apiKey": "k", "userId": "u", "startingPage": "directory"})");
        getResult(R"({"apiKey": "k", "userId": "u", "startingPage": "assessments"})");  // a fresh router
        // The fake navigator keeps counting, so each case starts from zero.
        navigator->pops = 0;
        for (std::size_t i = 0; i < c.pushed.size(); ++i) {
            if (i == 0 && c.replaceStart) {
                router()->pushReplacement(c.pushed[i]);
            } else {
                router()->push(c.pushed[i]);
            }
        }
        exitAndSettle();
        EXPECT_EQ(stack(), c.left) << c.name;
        EXPECT_EQ(navigator->pops, c.closes ? 1 : 0) << c.name;
    }
}

TEST_F(ExitTest, FailuresOfTheHostOrThePlatformDoNotStopTheExit) {
    MethodChannel hostChannel{host, std::string(kHostChannelName)};
    // The host does not handle "receiveResult" at all.
    exitAndSettle();
    EXPECT_EQ(navigator->pops, 1);

    // The lambda is not a coroutine, so it throws as soon as it is called and not when its task is
    // awaited.
    hostChannel.setMethodCallHandler(
        [](MethodCall) -> Task<EncodableValue> { throw PlatformError("host-broken"); });
    navigator->failing = true;
    EXPECT_NO_THROW(exitAndSettle());
    // The fake counts the attempt to pop even when it is set to fail.
    EXPECT_EQ(navigator->pops, 2);
    // Both results arrived: a call is recorded whether the host has no handler or one that throws.
    EXPECT_EQ(sentResults().size(), 2u);
}

TEST(ExitWithoutService, AnExitThatFindsNoServiceCreatesItAndSoRegistersTheHandler) {
    VirtualEventLoop loop;
    // The store gets the module's end of the pair; the host's end records what arrives there.
    auto [module, host] = fakes::LoopbackMessenger::pair(loop);
    Store store{loop, {binaryMessengerProvider.overrideWithValue(module)}};
    // Confirms that nothing has registered the handler yet, so its presence later is due to the
    // exit.
    ASSERT_FALSE(module->hasHandler(std::string(kHostChannelName)));

    exitSDK(store);
    loop.runPending();

    EXPECT_TRUE(module->hasHandler(std::string(kHostChannelName)));
    EXPECT_EQ(host->received().size(), 1u) << "the counters went out";
}

// No messenger or navigator is supplied and the keys name no starting page, so the router starts
// at "/". The exit must still pop "/assessments" without throwing.
TEST(ExitWithoutPlatform, StillPopsBackWhenNoMessengerOrNavigatorIsInstalled) {
    VirtualEventLoop loop;
    Store store{loop};
    store.notifier(moduleKeysManagerProvider)
        .updateModuleKeys(parseModuleKeysMessage(R"({"apiKey": "k", "userId": "u"})"));
    store.read(routerProvider)->push("/assessments");

    EXPECT_NO_THROW(exitSDK(store));
    loop.runPending();
    EXPECT_EQ(store.read(routerProvider)->currentLocation(), "/");
}

}  // namespace
}  // namespace kinora
