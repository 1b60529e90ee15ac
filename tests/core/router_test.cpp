/*
 * Tests how a location becomes a page and how the router keeps its stack. pageFor matches a
 * location to a route and reports a bad parameter or an unknown location through the page's kind.
 * In the router, push, pushReplacement and pop change the top of the stack, and a real change
 * raises the version and calls the listeners. The last page can't be popped.
 */
#include "navigation/router.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kinora {
namespace {

std::vector<std::string> locations(const Router& router) {
    std::vector<std::string> result;
    for (const Page& page : router.pages()) result.push_back(page.location);
    return result;
}

TEST(Routes, EveryLocationOpensItsRoute) {
    struct Case {
        const char* location;
        PageKind kind;
        const char* name;
        std::map<std::string, std::string> parameters;
    };
    // The path must match as a whole and in the same letter case, while a query such as ?tab=2 is
    // ignored for the match. A parameter that isn't an integer, or has too many digits for 64
    // bits, still finds its route but gives an error page that keeps the name and the raw text. An
    // empty parameter finds no route.
    const std::vector<Case> cases{
        {"/", PageKind::screen, "directory", {}},
        {"/assessments", PageKind::screen, "assessments", {}},
        {"/assessment/12", PageKind::screen, "assessment", {{"assessmentId", "12"}}},
        {"/assessment-confirm-screen", PageKind::screen, "assessment-confirm-screen", {}},
        {"/prescriptions", PageKind::screen, "prescriptions", {}},
        {"/prescription", PageKind::screen, "prescription", {}},
        {"/workout", PageKind::screen, "workout", {}},
        {"/buildr-session-loading", PageKind::screen, "buildr-session-loading", {}},
        {"/buildr-session-overview", PageKind::screen, "buildr-session-overview", {}},
        {"/workout-session-screen", PageKind::screen, "workout-session-screen", {}},
        {"/minis", PageKind::screen, "minis", {}},
        {"/empty-keys", PageKind::screen, "empty-keys", {}},
        {"/movement-health-dashboard", PageKind::screen, "movement-health-dashboard", {}},
        {"/health-score", PageKind::screen, "health-score", {}},
        {"/assessments?tab=2", PageKind::screen, "assessments", {}},
        // The preview reads its parameter as a decimal integer.
        {"/assessment/-3", PageKind::screen, "assessment", {{"assessmentId", "-3"}}},
        {"/assessment/:assessmentId", PageKind::error, "assessment", {{"assessmentId", ":assessmentId"}}},
        {"/assessment/abc", PageKind::error, "assessment", {{"assessmentId", "abc"}}},
        {"/assessment/7x", PageKind::error, "assessment", {{"assessmentId", "7x"}}},
        {"/assessment/99999999999999999999", PageKind::error, "assessment",
         {{"assessmentId", "99999999999999999999"}}},
        // Nothing else matches.
        {"/assessment/", PageKind::notFound, "", {}},
        {"/assessment/7/more", PageKind::notFound, "", {}},
        {"/Assessments", PageKind::notFound, "", {}},
        {"/directory", PageKind::notFound, "", {}},
        {"", PageKind::notFound, "", {}},
    };
    for (const auto& c : cases) {
        const Page page = pageFor(c.location);
        EXPECT_EQ(page.kind, c.kind) << c.location;
        EXPECT_EQ(page.routeName, c.name) << c.location;
        EXPECT_EQ(page.pathParameters, c.parameters) << c.location;
        EXPECT_EQ(page.location, c.location);
        // An error text is present exactly when the kind is error; notFound carries none.
        EXPECT_EQ(page.error.empty(), c.kind != PageKind::error) << c.location;
    }
    EXPECT_EQ(pageFor("/assessment/12").integerParameter("assessmentId"), 12);
}

TEST(Routes, AssessmentLocationBuildsThePreviewLocation) {
    EXPECT_EQ(assessmentLocation(12), "/assessment/12");
    // Without an id the placeholder itself stays in the location, and since it is no integer,
    // opening it gives an error page.
    EXPECT_EQ(assessmentLocation(std::nullopt), "/assessment/:assessmentId");
    EXPECT_EQ(pageFor(assessmentLocation(std::nullopt)).kind, PageKind::error);
}

TEST(Router, KeepsAStackOfPagesWithTheirValues) {
    Router router("/");
    EXPECT_FALSE(router.canPop());
    EXPECT_FALSE(router.pop()) << "the only page stays";
    EXPECT_EQ(locations(router), std::vector<std::string>{"/"});

    router.push("/assessments");
    // any_cast needs the exact stored type, so a std::string is passed; a bare literal would be
    // stored as a const char pointer.
    router.push("/assessment-confirm-screen", std::string("first"));
    // Kept before the replacement, which gives the new page a key of its own.
    const std::uint64_t replaced = router.currentPage().key;
    router.pushReplacement("/assessment-confirm-screen", std::string("next"));
    EXPECT_EQ(locations(router),
              (std::vector<std::string>{"/", "/assessments", "/assessment-confirm-screen"}));
    EXPECT_EQ(std::any_cast<std::string>(router.currentPage().value), "next");
    EXPECT_FALSE(router.pages()[1].value.has_value());
    EXPECT_NE(router.pages()[1].key, router.pages()[2].key);

    EXPECT_TRUE(router.canPop());
    const std::uint64_t popped = router.currentPage().key;
    EXPECT_TRUE(router.pop());
    EXPECT_EQ(router.currentLocation(), "/assessments");
    router.pushReplacement("/minis");
    EXPECT_EQ(locations(router), (std::vector<std::string>{"/", "/minis"}));

    // Found by key while the stack holds the page; a replaced, popped or unknown key finds none.
    const Page* bottom = router.findPage(router.pages()[0].key);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->location, "/");
    // Equal addresses show that findPage points into the stack and makes no copy.
    EXPECT_EQ(router.findPage(router.currentPage().key), &router.currentPage());
    for (const std::uint64_t gone : {replaced, popped, router.currentPage().key + 1}) {
        EXPECT_EQ(router.findPage(gone), nullptr) << gone;
    }
}

TEST(Router, TellsListenersOfEveryChange) {
    Router router("/");
    std::vector<std::string> seen;
    // Declared before the first listener, which captures it by reference and reads the id only
    // when a change comes.
    Router::ListenerId second = 0;
    router.addListener([&] {
        seen.push_back("first saw " + router.currentLocation());
        // Removes a listener while listeners are being called; later changes repeat this with an
        // id that is already gone, which has no effect.
        router.removeListener(second);  // the next change is the last that "second" would see
    });
    second = router.addListener([&] { seen.push_back("second saw " + router.currentLocation()); });

    router.push("/minis");
    EXPECT_EQ(seen, std::vector<std::string>{"first saw /minis"}) << "removed before its turn";
    router.pushReplacement("/workout");
    router.pop();
    router.pop();  // nothing left to pop: no change
    router.push("/prescription");
    EXPECT_EQ(seen, (std::vector<std::string>{"first saw /minis", "first saw /workout",
                                              "first saw /", "first saw /prescription"}));
    // Counts push, replacement, pop and push; the failed pop adds nothing.
    EXPECT_EQ(router.version(), 4u);
}

}  // namespace
}  // namespace kinora
