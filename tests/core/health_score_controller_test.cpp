/*
 * Drives the health score controller through a store on a virtual loop and checks what a watching
 * view would get. In the fixture tests a fake backend answers each call after one virtual second,
 * so a test sets its score and flags, opens the screen, advances the loop and reads the value. A
 * full load takes two seconds, because the flags are requested after the score. The last two tests
 * stand apart: one checks the mapping of status texts to colours, the other runs a load over a
 * fake HTTP server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/async/virtual_event_loop.h"
#include "core/error/error_text.h"
#include "core/fakes/fake_health_score_repository.h"
#include "core/fakes/fake_http_client.h"
#include "features/health_score/presentation/controllers/flag_color.h"
#include "features/health_score/presentation/controllers/health_score_controller.h"
#include "persistence/module_keys_manager.h"
#include "services/api_client.h"

namespace kinora {
namespace {

using namespace std::chrono_literals;

// Ids and labels depend only on the position, so flagsNumbered(3) equals the first three entries
// of flagsNumbered(5). Tests use this to state the expected short list.
std::vector<UserBodyFlag> flagsNumbered(int count) {
    std::vector<UserBodyFlag> flags;
    for (int i = 1; i <= count; ++i) {
        flags.push_back({.bodySegmentId = i, .status = "GREEN", .label = "Segment " + std::to_string(i)});
    }
    return flags;
}

/// A store for user "u-1" whose health score backend is the fake, and a view watching the screen's
/// controller (as the screen does while it is shown).
class HealthScoreControllerTest : public ::testing::Test {
protected:
    HealthScoreControllerTest() {
        setUser("u-1");
        backend->score = 64;
    }

    void setUser(const std::string& userId) {
        ModuleKeysUpdate update;
        update.userId = userId;
        store.notifier(moduleKeysManagerProvider).updateModuleKeys(update);
    }
    void openScreen() {
        screen = store.listen(healthScoreControllerProvider, [this](const auto*, const auto& next) {
            seen.push_back(next);
        });
    }
    // Dropping the subscription alone is not enough: the loop must run its pending work before a
    // test relies on the controller being gone and the next visit loading afresh.
    void leaveScreen() {
        screen = {};
        loop.runPending();
    }
    Loadable<HealthScoreState> value() { return store.read(healthScoreControllerProvider); }
    HealthScoreController& controller() { return store.notifier(healthScoreControllerProvider); }

    // Declaration order matters: the loop comes first because the backend and the store are built
    // on it, and `screen` follows the store so that the subscription is released before the store
    // is destroyed.
    VirtualEventLoop loop;
    // Shared with the store's override, and it reads its answers when the delay ends, so a change
    // made here between loads shows up in the next one.
    std::shared_ptr<fakes::FakeHealthScoreRepository> backend =
        std::make_shared<fakes::FakeHealthScoreRepository>(loop);
    Store store{loop, {healthScoreRepositoryProvider.overrideWithValue(backend)}};
    Subscription screen;
    // Grows over all visits of a test; leaving the screen does not clear it.
    std::vector<Loadable<HealthScoreState>> seen;
};

TEST_F(HealthScoreControllerTest, ShowsUpToFourFlagsInFullAndOnlyTheFirstThreeOfMore) {
    // The limits sit at four and five: 4 flags show all 4, while 5 show only 3, so one more flag
    // shortens the list.
    const struct {
        int flags;
        std::size_t shown;
    } cases[] = {{0, 0}, {1, 1}, {4, 4}, {5, 3}, {9, 3}};
    for (const auto& c : cases) {
        backend->flags = flagsNumbered(c.flags);
        openScreen();
        loop.advance(2s);
        ASSERT_TRUE(value().hasData()) << c.flags;
        const HealthScoreState state = value().value();
        EXPECT_EQ(state.score, 64);
        EXPECT_EQ(state.totalBodyFlags, c.flags);
        // `shown` never exceeds `flags` in the table, which keeps this iterator range inside the
        // vector.
        const std::vector<UserBodyFlag> firstOnes(backend->flags.begin(),
                                                   backend->flags.begin() + static_cast<long>(c.shown));
        EXPECT_EQ(state.userBodyFlags, firstOnes) << c.flags << " flags";
        leaveScreen();
    }
}

TEST_F(HealthScoreControllerTest, SetListSwitchesBetweenAllFlagsAndTheShortList) {
    backend->flags = flagsNumbered(5);
    openScreen();
    controller().setList(true);
    EXPECT_TRUE(value().isLoading()) << "nothing to switch before the flags are there";

    loop.advance(2s);
    controller().setList(true);
    EXPECT_EQ(value().value(), (HealthScoreState{.score = 64, .userBodyFlags = backend->flags, .totalBodyFlags = 5}));
    controller().setList(false);
    EXPECT_EQ(value().value().userBodyFlags, flagsNumbered(3));
    // The two calls are the score and the flags of the single load.
    EXPECT_EQ(backend->calls.size(), 2u) << "switching lists never asks the backend";
}

TEST_F(HealthScoreControllerTest, AsksForTheFlagsOnlyOnceTheScoreHasArrived) {
    backend->flags = flagsNumbered(2);
    openScreen();
    // Runs what is due now without moving virtual time, so the score call has started but not
    // answered.
    loop.runPending();
    EXPECT_EQ(backend->calls, (std::vector<std::string>{"getUserHealthScore u-1"}));
    loop.advance(1s);
    EXPECT_EQ(backend->calls.back(), "getUserBodyFlags u-1");
    EXPECT_TRUE(value().isLoading());
    loop.advance(1s);
    EXPECT_TRUE(value().hasData());
}

TEST_F(HealthScoreControllerTest, EitherFailingCallMakesTheWholeValueAnError) {
    backend->flags = flagsNumbered(5);
    for (const std::string operation : {"getUserHealthScore", "getUserBodyFlags"}) {
        // Assigning the whole map also drops the failure scripted in the previous pass, so exactly
        // one call fails each time.
        backend->failures = {{operation, "offline"}};
        seen.clear();
        openScreen();
        // Longer than either path: a failing score ends the load after one second, failing flags
        // after two.
        loop.advance(3s);
        ASSERT_TRUE(value().hasError()) << operation;
        EXPECT_EQ(errorText(value().error()), "Exception: offline");
        // Matters most in the second pass, where the score has already arrived before the flags
        // fail.
        for (const auto& shown : seen) {
            EXPECT_FALSE(shown.hasValue()) << operation << ": nothing of the load is ever shown";
        }
        controller().setList(true);
        EXPECT_TRUE(value().hasError()) << "an error stays an error";
        leaveScreen();
    }
}

TEST_F(HealthScoreControllerTest, LeavingDiscardsItAndTheNextVisitLoadsAgainNotExpanded) {
    backend->flags = flagsNumbered(6);
    openScreen();
    loop.advance(2s);
    // Expands the list first, so that the three flags seen on the next visit prove the choice was
    // not kept.
    controller().setList(true);

    leaveScreen();
    EXPECT_FALSE(store.exists(healthScoreControllerProvider));

    backend->score = 70;
    openScreen();
    EXPECT_TRUE(value().isLoading());
    loop.advance(2s);
    EXPECT_EQ(value().value(),
              (HealthScoreState{.score = 70, .userBodyFlags = flagsNumbered(3), .totalBodyFlags = 6}));
    // Two visits with two calls each.
    EXPECT_EQ(backend->calls.size(), 4u);
}

TEST_F(HealthScoreControllerTest, AnotherUserLoadsAgainWithTheLoadingViewAndReplacesBothLists) {
    backend->flags = flagsNumbered(6);
    openScreen();
    loop.advance(2s);
    setUser("u-2");
    backend->flags = flagsNumbered(9);
    // Without new labels, the first three of nine flags would equal the first three of six, and a
    // stale short list would go unnoticed.
    for (auto& flag : backend->flags) {
        flag.label += " of u-2";
    }
    loop.runPending();
    EXPECT_EQ(value().shown(), LoadableView::loading);
    loop.advance(2s);
    EXPECT_EQ(backend->calls.back(), "getUserBodyFlags u-2");
    ASSERT_TRUE(value().hasData());
    const std::vector<UserBodyFlag> shortList(backend->flags.begin(), backend->flags.begin() + 3);
    EXPECT_EQ(value().value().userBodyFlags, shortList);
    controller().setList(true);
    EXPECT_EQ(value().value().userBodyFlags, backend->flags);
    controller().setList(false);
    EXPECT_EQ(value().value().userBodyFlags, shortList) << "the short list of the new load, not of the first";
}

// Matching is by exact case and length: "Red", "green" and "GREEN " with its trailing space all
// fall back to opaque black and an empty name.
TEST(FlagColorTest, OnlyTheExactStatusTextsHaveTheirColourAndName) {
    const struct {
        const char* status;
        Argb color;
        const char* kind;
    } cases[] = {
        {"RED", 0xFFF05449, "red"},  {"YELLOW", 0xFFF1E643, "yellow"}, {"GREEN", 0xFF38BFA7, "green"},
        {"Red", 0xFF000000, ""},     {"green", 0xFF000000, ""},        {"GREEN ", 0xFF000000, ""},
        {"", 0xFF000000, ""},        {"BLUE", 0xFF000000, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flagColor(c.status), c.color) << '"' << c.status << '"';
        EXPECT_EQ(flagKind(c.status), c.kind) << '"' << c.status << '"';
    }
}

/// Through the real repository: a score answer without "movement_health_score" shows 0.
TEST(HealthScoreOverHttpTest, AScoreAnswerWithoutTheScoreShowsZero) {
    VirtualEventLoop loop;
    fakes::FakeHttpServer server{loop};
    // Only the HTTP client is replaced, so the repository and its parsing of the answers take part
    // in the test.
    Store store{loop, {httpClientProvider.overrideWithValue(server.factory())}};
    ModuleKeysUpdate update;
    update.apiKey = "key-1";
    update.apiBaseUrl = "https://api.test";
    update.userId = "u-1";
    store.notifier(moduleKeysManagerProvider).updateModuleKeys(update);

    // Replies are used in request order: the empty object answers the score, the array answers the
    // flags.
    server.replyResult(nlohmann::ordered_json::object());
    server.replyResult(nlohmann::ordered_json::array(
        {{{"body_segment_id", 3}, {"status", "Red"}, {"label", "Knees"}}}));
    // The subscription is held in a variable so that the controller stays watched while the load
    // runs.
    auto screen = store.listen(healthScoreControllerProvider, [](const auto*, const auto&) {});
    loop.runPending();

    const auto value = store.read(healthScoreControllerProvider);
    ASSERT_TRUE(value.hasData());
    EXPECT_EQ(value.value().score, 0);
    EXPECT_EQ(value.value().userBodyFlags.at(0).label, "Knees");
    EXPECT_EQ(server.requests().at(1).url(),
              "https://api.test/api/v1/body_segments/user_body_flags?user_id=u-1");
}

}  // namespace
}  // namespace kinora
