/*
 * Checks how getRoute picks the first location from the start page, assessment id, key and user.
 * An empty key or user gives /empty-keys even with a valid start page; otherwise a known start
 * page gives its own route and other text falls back to /.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "navigation/routes.h"

namespace kinora {
namespace {

TEST(Routes, GetRouteFollowsTheKeysAndTheStartPage) {
    struct Case {
        const char* startingPage;
        std::optional<std::int64_t> assessmentId;
        const char* apiKey;
        const char* userId;
        const char* route;
    };
    // The id matters only for "assessment": with 12 it gives /assessment/12, without one the list,
    // and "assessments" ignores it. Matching is case-sensitive, and health-score isn't accepted as
    // a start page.
    const Case cases[] = {
        {"assessments", std::nullopt, "", "u", "/empty-keys"},
        {"assessments", std::nullopt, "k", "", "/empty-keys"},
        {"directory", std::nullopt, "k", "u", "/"},
        {"assessments", std::nullopt, "k", "u", "/assessments"},
        {"Assessments", std::nullopt, "k", "u", "/"},
        {"assessment", 12, "k", "u", "/assessment/12"},
        {"assessment", std::nullopt, "k", "u", "/assessments"},
        {"assessments", 12, "k", "u", "/assessments"},
        {"prescriptions", std::nullopt, "k", "u", "/prescriptions"},
        {"workout", std::nullopt, "k", "u", "/workout"},
        {"minis", std::nullopt, "k", "u", "/minis"},
        {"movement-health-dashboard", std::nullopt, "k", "u", "/movement-health-dashboard"},
        {"health-score", std::nullopt, "k", "u", "/"},
        {"empty-keys", std::nullopt, "k", "u", "/"},
        {"", std::nullopt, "k", "u", "/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getRoute(c.startingPage, c.assessmentId, c.apiKey, c.userId), c.route)
            << c.startingPage << " key=" << c.apiKey << " user=" << c.userId;
    }
}

}  // namespace
}  // namespace kinora
