/*
 * Tests how the store builds, shares, refreshes and discards the values that providers describe. A
 * provider is only a description, while built values belong to one store. listen and watch make
 * observers, and a change or an invalidate leads to a rebuild; the tests run the loop before they
 * check rebuilds and discards. Time is virtual, so runPending ends the current event and advance
 * moves the clock with no real waiting.
 */
#include "core/store/providers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/async/delay.h"
#include "core/async/virtual_event_loop.h"

using namespace std::chrono_literals;

namespace kinora {
namespace {

struct Profile {
    std::string name;
    int age = 0;
    // Equality lets the store see that setting an equal profile is no change.
    bool operator==(const Profile&) const = default;
};

class ProfileNotifier : public Notifier<Profile> {
public:
    Profile build() override { return {"Ada", 36}; }
    void rename(std::string name) { setState({std::move(name), state().age}); }
    void birthday() { setState({state().name, state().age + 1}); }
};

// Kept alive, so it stays in the store after its last observer leaves, unlike greetingProvider.
const NotifierProvider<ProfileNotifier> profileProvider{Lifetime::keepAlive};

int greetingBuilds = 0;
const Provider<std::string> greetingProvider{[](Ref& ref) {
    ++greetingBuilds;
    return "Hello " + ref.watch(select(profileProvider, [](const Profile& p) { return p.name; }));
}};

int doubledBuilds = 0;
const ProviderFamily<int, int> doubledProvider{[](Ref&, const int& key) {
    ++doubledBuilds;
    return key * 2;
}};

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counters are globals and would carry over from the test before.
        greetingBuilds = 0;
        doubledBuilds = 0;
    }
    // Declared before the store, which is built from it and must be destroyed first.
    VirtualEventLoop loop;
    Store store{loop};
};

TEST_F(StoreTest, AutoDiscardedHolderSurvivesTheEventItWasReadInAndGoesAfterItsLastObserver) {
    EXPECT_EQ(store.read(greetingProvider), "Hello Ada");
    // Attaches an observer before the event ends, which saves the value that the read above built.
    auto subscription = store.listen(greetingProvider, [](const std::string*, const std::string&) {});
    loop.runPending();
    EXPECT_EQ(greetingBuilds, 1) << "a read followed by a watch in the same event must not rebuild";
    EXPECT_TRUE(store.exists(greetingProvider));

    subscription.close();
    EXPECT_TRUE(store.exists(greetingProvider)) << "discarded only after the current event";
    loop.runPending();
    EXPECT_FALSE(store.exists(greetingProvider));
    EXPECT_TRUE(store.exists(profileProvider)) << "kept-alive holders stay";

    store.read(greetingProvider);
    EXPECT_EQ(greetingBuilds, 2) << "a discarded holder is built afresh";
}

TEST_F(StoreTest, KeyedHoldersAreSharedPerEqualKey) {
    auto a = store.listen(doubledProvider(21), [](const int*, const int&) {});
    auto b = store.listen(doubledProvider(21), [](const int*, const int&) {});
    auto c = store.listen(doubledProvider(5), [](const int*, const int&) {});
    EXPECT_EQ(store.read(doubledProvider(21)), 42);
    EXPECT_EQ(store.read(doubledProvider(5)), 10);
    // Two builds serve three listeners and two reads: one for key 21 and one for key 5.
    EXPECT_EQ(doubledBuilds, 2);
    a.close();
    loop.runPending();
    EXPECT_TRUE(store.exists(doubledProvider(21))) << "one observer of the key is left";
    b.close();
    loop.runPending();
    EXPECT_FALSE(store.exists(doubledProvider(21)));
    EXPECT_TRUE(store.exists(doubledProvider(5)));
}

TEST_F(StoreTest, SelectedFieldWatcherRebuildsOnlyWhenThatFieldChanges) {
    std::vector<std::string> seen;
    auto subscription = store.listen(greetingProvider, [&](const std::string* previous, const std::string& next) {
        seen.push_back((previous ? *previous : "-") + " -> " + next);
    });
    store.notifier(profileProvider).birthday();
    loop.runPending();
    EXPECT_EQ(greetingBuilds, 1) << "age changed, name did not";

    store.notifier(profileProvider).rename("Grace");
    loop.runPending();
    EXPECT_EQ(greetingBuilds, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"Hello Ada -> Hello Grace"}));
}

TEST_F(StoreTest, ListenersHearOnlyRealChanges) {
    std::vector<int> ages;
    auto subscription = store.listen(profileProvider, [&](const Profile* previous, const Profile& next) {
        ASSERT_NE(previous, nullptr);
        // Packs both ages in one number: 36 * 1000 + 37 = 36037.
        ages.push_back(previous->age * 1000 + next.age);
    });
    store.notifier(profileProvider).birthday();
    store.notifier(profileProvider).rename("Ada");  // same value: no notification
    // No loop run comes before this check: the listener is called within birthday itself.
    EXPECT_EQ(ages, (std::vector<int>{36037}));
}

TEST_F(StoreTest, OnCancelRunsWhenTheLastObserverLeavesAndOnDisposeWhenDiscarded) {
    std::vector<std::string> events;
    const Provider<int> tracked{[&](Ref& ref) {
        events.push_back("build");
        ref.onCancel([&] { events.push_back("cancel"); });
        ref.onDispose([&] { events.push_back("dispose"); });
        return 1;
    }};
    Store local{loop};  // declared after what the holder's callbacks use
    auto subscription = local.listen(tracked, [](const int*, const int&) {});
    subscription.close();
    events.push_back("event ends");
    loop.runPending();
    // onCancel runs inside close, while onDispose waits for the event to end.
    EXPECT_EQ(events, (std::vector<std::string>{"build", "cancel", "event ends", "dispose"}));

    events.clear();
    auto again = local.listen(tracked, [](const int*, const int&) {});
    // The observer stays, so no cancel is expected; the old build is disposed of before the new
    // one starts.
    local.invalidate(tracked);
    loop.runPending();
    EXPECT_EQ(events, (std::vector<std::string>{"build", "dispose", "build"})) << "onDispose runs on rebuild";
}

TEST_F(StoreTest, OverridesReplaceHowAHolderBuilds) {
    class Fake : public ProfileNotifier {
    public:
        Profile build() override { return {"Fake", 1}; }
    };
    Store overridden(loop, {profileProvider.overrideWith([] { return std::make_unique<Fake>(); }),
                            doubledProvider.overrideWith([](Ref&, const int& key) { return -key; })});
    // The greeting isn't overridden itself; it picks up the fake through its watch on the profile.
    EXPECT_EQ(overridden.read(greetingProvider), "Hello Fake");
    EXPECT_EQ(overridden.read(doubledProvider(3)), -3);
    EXPECT_EQ(store.read(greetingProvider), "Hello Ada");
}

// ---- asynchronous holders ----

int loads = 0;
class CounterLoader : public AsyncNotifier<int> {
public:
    Task<int> build() override {
        // The watch ties the loader to the age, so a birthday starts a new load.
        const int version = ref().watch(profileProvider).age;
        // Taken before the wait, so the result tells which build made it: age 36 on the first
        // attempt gives 36 * 100 + 1 = 3601.
        const int attempt = ++loads;
        co_await delayFor(ref().loop(), 1s);
        co_return version * 100 + attempt;
    }
};
const AsyncNotifierProvider<CounterLoader> counterProvider;

class AsyncStoreTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Must come before listen, which starts the first load and counts it.
        loads = 0;
        subscription = store.listen(counterProvider, [&](const Loadable<int>*, const Loadable<int>& next) {
            shown.push_back(next.shown());
        });
    }
    std::vector<LoadableView> shown;
    // Declared last, so it closes before shown, which its callback writes to, goes away.
    Subscription subscription;
};

TEST_F(AsyncStoreTest, FirstLoadShowsLoadingThenData) {
    EXPECT_EQ(store.read(counterProvider).shown(), LoadableView::loading);
    loop.advance(1s);
    EXPECT_EQ(store.read(counterProvider).value(), 3601);
    // The listener hears the data only; the loading state was there from the start and isn't
    // reported.
    EXPECT_EQ(shown, (std::vector<LoadableView>{LoadableView::data}));
}

TEST_F(AsyncStoreTest, InvalidationKeepsThePreviousDataWhileTheReloadRuns) {
    loop.advance(1s);
    store.invalidate(counterProvider);
    loop.runPending();
    const auto reloading = store.read(counterProvider);
    EXPECT_TRUE(reloading.isLoading());
    // A reload after invalidate still shows the old data; only isLoading tells that it runs.
    EXPECT_EQ(reloading.shown(), LoadableView::data);
    EXPECT_EQ(reloading.value(), 3601);
    loop.advance(1s);
    EXPECT_EQ(store.read(counterProvider).value(), 3602);
}

TEST_F(AsyncStoreTest, AnObservedChangeShowsTheLoadingView) {
    loop.advance(1s);
    store.notifier(profileProvider).birthday();
    loop.runPending();
    // Unlike invalidate, a changed dependency switches the view to loading. The new value is 37 *
    // 100 + 2 = 3702.
    EXPECT_EQ(store.read(counterProvider).shown(), LoadableView::loading);
    EXPECT_EQ(store.read(counterProvider).value(), 3601) << "the previous value is still kept";
    loop.advance(1s);
    EXPECT_EQ(store.read(counterProvider).value(), 3702);
}

TEST_F(AsyncStoreTest, ASupersededBuildIsDroppedWithItsResult) {
    // The first build would end at 1000 ms. The invalidation at 500 ms starts a second one that
    // ends at 1500 ms, so at 1100 ms nothing has arrived, and the last 400 ms reach its end.
    loop.advance(500ms);
    store.invalidate(counterProvider);  // the first build is still waiting
    loop.advance(600ms);                // past the first build's end
    EXPECT_TRUE(store.read(counterProvider).isLoading()) << "the first build's result was dropped";
    loop.advance(400ms);
    EXPECT_EQ(store.read(counterProvider).value(), 3602);
    EXPECT_EQ(loads, 2);
}

TEST_F(AsyncStoreTest, ErrorsBecomeTheErrorState) {
    const AsyncProvider<int> failing{[](Ref& ref) -> Task<int> {
        co_await delayFor(ref.loop(), 1s);
        throw std::runtime_error("offline");
    }};
    Store local{loop};
    auto watching = local.listen(failing, [](const Loadable<int>*, const Loadable<int>&) {});
    // The exception doesn't escape from advance; it ends up in the holder's state.
    loop.advance(1s);
    EXPECT_EQ(local.read(failing).shown(), LoadableView::error);
}

TEST_F(AsyncStoreTest, FutureWaitsForTheSettledValue) {
    std::optional<int> value;
    auto waiting = start(store.future(counterProvider), [&](int v) { value = v; }, [](std::exception_ptr) {});
    // The callback waits past the loading state and gets only the settled value.
    EXPECT_FALSE(value);
    loop.advance(1s);
    EXPECT_EQ(value, 3601);
}

}  // namespace
}  // namespace kinora
