/*
 * Drives the router provider with messages from the host and checks the page stack that comes out.
 * A test sends JSON through getResult and then reads the router from the harness's store again,
 * because a message may have put a new router in its place. The cases cover the page shown before
 * any message, pushed pages lost to a new start page, the fields that lead to a new router, and a
 * start page with nothing beneath it.
 */
#include "navigation/router_provider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/fakes/module_harness.h"
#include "navigation/exit.h"

namespace kinora {
namespace {

using fakes::ModuleHarness;

class RouterProviderTest : public ::testing::Test, protected ModuleHarness {
protected:
    std::shared_ptr<Router> router() { return store.read(routerProvider); }
    // Reads the provider on each call, so the locations come from the current router even after a
    // rebuild.
    std::vector<std::string> stack() {
        std::vector<std::string> result;
        for (const Page& page : router()->pages()) result.push_back(page.location);
        return result;
    }
};

TEST_F(RouterProviderTest, StartsOnTheEmptyKeysPageUntilTheHostSpeaks) {
    EXPECT_EQ(stack(), std::vector<std::string>{"/empty-keys"});
}

TEST_F(RouterProviderTest, ANewStartPageReplacesTheWholeStack) {
    getResult(R"({"apiKey": "k", "userId": "u", "startingPage": "assessments"})");
    router()->push("/assessment/4");
    router()->push("/assessment-confirm-screen");
    // Without this check, the single page expected below would not prove that pushed pages were
    // dropped.
    ASSERT_EQ(stack().size(), 3u);

    getResult(R"({"apiKey": "k", "userId": "u", "startingPage": "minis"})");
    EXPECT_EQ(stack(), std::vector<std::string>{"/minis"});
    EXPECT_FALSE(router()->canPop());
}

TEST_F(RouterProviderTest, OnlyTheFourRouteFieldsRebuildTheRouter) {
    const char* start =
        R"({"apiKey": "k", "userId": "u", "startingPage": "assessments", "assessmentId": 3,
            "primaryColor": "#111111", "fontFamily": "Lato", "apiBaseUrl": "http://a",
            "theme": {"colors": {"kinora_navy": "#000001"}}})";
    struct Case {
        const char* change;
        bool rebuilds;
    };
    const Case cases[] = {
        {R"({"startingPage": "workout"})", true},
        {R"({"assessmentId": 4})", true},
        {R"({"apiKey": "k2"})", true},
        {R"({"userId": "u2"})", true},
        {R"({"theme": {"colors": {"kinora_navy": "#000002"}}})", false},
        {R"({"theme": {"text_styles": {"body_large": {}}}})", false},
        {R"({"primaryColor": "#222222", "fontFamily": "Roboto", "isAppBarTransparent": true})", false},
        {R"({"apiBaseUrl": "http://b", "workout_categories": [{"id": 1}]})", false},
    };
    for (const auto& c : cases) {
        getResult(R"({"apiKey": "other", "userId": "u"})");  // a fresh router for each case
        getResult(start);
        // Holding the old router keeps it alive, so a new one cannot reuse its address and the
        // pointer comparison below is reliable.
        const std::shared_ptr<Router> before = router();
        // Second evidence beside the pointer: a kept router still has this page and shows 2, a
        // rebuilt one shows just its start page.
        before->push("/assessment/3");

        // The change on top of the same key and user (unless the change names them).
        nlohmann::json message = nlohmann::json::parse(c.change);
        // emplace leaves a key that is already there, so {"apiKey": "k2"} keeps k2 and gains only
        // the user. Route fields the change leaves out stay out, and the false rows expect that to
        // count as unchanged.
        message.emplace("apiKey", "k");
        message.emplace("userId", "u");
        getResult(message.dump());

        const std::shared_ptr<Router> after = router();
        EXPECT_EQ(after != before, c.rebuilds) << c.change;
        EXPECT_EQ(after->pages().size(), c.rebuilds ? 1u : 2u) << c.change;
    }
}

TEST_F(RouterProviderTest, StartPageAssessmentOpensOnlyThePreviewAndItsBackLeavesTheModule) {
    getResult(R"({"apiKey": "k", "userId": "u", "startingPage": "assessment", "assessmentId": 7})");
    ASSERT_EQ(stack(), std::vector<std::string>{"/assessment/7"});
    const Page& preview = router()->currentPage();
    EXPECT_EQ(preview.kind, PageKind::screen);
    EXPECT_EQ(preview.routeName, "assessment");
    EXPECT_EQ(preview.integerParameter("assessmentId"), 7);

    // The back button: nothing to pop, so it leaves the module.
    ASSERT_FALSE(router()->canPop());
    exitSDK(store);
    EXPECT_EQ(navigator->pops, 1);
}

}  // namespace
}  // namespace kinora
