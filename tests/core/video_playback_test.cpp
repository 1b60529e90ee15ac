/*
 * Runs the video holders and the cached video service against a fake cache and fake players on a
 * virtual clock. A store subscription plays the part of a view: it brings the holder for its URL
 * to life, the service finds or downloads the file, and a player opens it. Time moves only through
 * advance and runPending, so the 300 ms of an opening and the 500 ms of a download can be checked
 * exactly. Closing the last subscription lets the loop dispose of the player on a later turn.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/video/video_player_notifier.h"
#include "common/video/video_player_service.h"
#include "core/async/virtual_event_loop.h"
#include "core/fakes/fake_video.h"

using namespace std::chrono_literals;

namespace kinora {
namespace {

using fakes::FakeCache;
using fakes::FakePlayer;
using fakes::FakePlayers;

const VideoPlayerOptions kOptions{.mixWithOthers = true, .allowBackgroundPlayback = false};
const std::string kUrl = "https://media.example/squat.mp4";

// An exception_ptr cannot be inspected directly, so it is rethrown to reach the message. It must
// not be null, and an exception not derived from std::exception passes on to the caller.
std::string errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

class VideoPlayback : public ::testing::Test {
protected:
    using Value = Loadable<std::shared_ptr<VideoPlayer>>;

    // kUrl starts out in the cache, so showing it costs only the opening time; other URLs have to
    // be downloaded first.
    VideoPlayback()
        : cache(std::make_shared<FakeCache>(loop)),
          players(std::make_shared<FakePlayers>(loop)),
          service(std::make_shared<CachedVideoPlayerService>(cache, players, kOptions)),
          store(loop, {videoServiceProvider.overrideWithValue(service)}) {
        cache->files[kUrl] = "/cache/squat.mp4";
    }

    /// A view showing `url`'s video: observes its holder until the subscription goes.
    Subscription show(const std::string& url) {
        // The callback does nothing: what counts is that the subscription exists. The caller has
        // to keep the returned object, or the view is gone at once.
        return store.listen(videoPlayerNotifierProvider(url), [](const Value*, const Value&) {});
    }
    Value value(const std::string& url = kUrl) { return store.read(videoPlayerNotifierProvider(url)); }
    VideoPlayerNotifier& notifier(const std::string& url = kUrl) {
        return store.notifier(videoPlayerNotifierProvider(url));
    }
    // Players are numbered in the order they were made, retries included. at() throws if there is
    // no such player, which fails the test instead of reading past the end.
    FakePlayer& player(std::size_t index = 0) { return *players->made.at(index); }

    // Declaration order matters. The loop is built before the fakes and the store that take it,
    // and members are destroyed in reverse, so the store goes while the loop and the service still
    // exist.
    VirtualEventLoop loop;
    std::shared_ptr<FakeCache> cache;
    std::shared_ptr<FakePlayers> players;
    std::shared_ptr<CachedVideoPlayerService> service;
    Store store;
};

TEST_F(VideoPlayback, OnePlayerPerUrlIsSharedByItsViewsAndReleasedAfterTheLastOne) {
    auto first = show(kUrl);
    auto second = show(kUrl);
    EXPECT_TRUE(value().isLoading());
    // 299 ms and 1 ms add up to the 300 ms of an opening, which pins the moment the player becomes
    // ready.
    loop.advance(299ms);
    EXPECT_TRUE(value().isLoading()) << "loading until the player is ready";
    loop.advance(1ms);

    ASSERT_TRUE(value().hasData());
    ASSERT_EQ(players->made.size(), 1u) << "two views of one URL share one player";
    EXPECT_EQ(value().value().get(), &player());
    // Looping and volume 0 are set before play, so playback never begins with sound.
    EXPECT_EQ(player().calls, (std::vector<std::string>{"initialize", "loop on", "volume 0", "play"}));

    first.close();
    loop.runPending();
    EXPECT_TRUE(store.exists(videoPlayerNotifierProvider(kUrl))) << "one view still shows it";
    second.close();
    EXPECT_EQ(player().calls.back(), "play") << "released only after the current event";
    loop.runPending();
    EXPECT_FALSE(store.exists(videoPlayerNotifierProvider(kUrl)));
    EXPECT_EQ(player().calls.back(), "dispose");

    auto again = show(kUrl);
    loop.advance(300ms);
    EXPECT_EQ(players->made.size(), 2u) << "showing the URL again makes a new player";
    EXPECT_TRUE(value().hasData());
}

TEST_F(VideoPlayback, APlayerStillOpeningWhenItsLastViewGoesIsReleasedAndNeverStarted) {
    auto view = show(kUrl);
    loop.advance(100ms);
    view.close();
    loop.runPending();
    // Runs well past the 300 ms opening, so a start by the abandoned opening would show up after
    // "dispose".
    loop.advance(1s);
    ASSERT_EQ(players->made.size(), 1u);
    EXPECT_EQ(player().calls, (std::vector<std::string>{"initialize", "dispose"}));
}

TEST_F(VideoPlayback, PlayPauseAndResetRaiseUnlessThePlayerIsReady) {
    auto view = show(kUrl);
    EXPECT_THROW(notifier().play(), VideoNotReadyError);
    EXPECT_THROW(notifier().pause(), VideoNotReadyError);
    EXPECT_THROW(notifier().reset(), VideoNotReadyError);
    loop.advance(300ms);
    // Drops the start-up calls, so the list below holds only what the three commands cause.
    player().calls.clear();

    notifier().pause();
    notifier().reset();
    notifier().play();
    // The first "play" belongs to reset, which seeks to 0 and plays on; the second comes from play
    // itself.
    EXPECT_EQ(player().calls, (std::vector<std::string>{"pause", "seek 0", "play", "play"}));

    players->openError = "unsupported codec";
    const std::string broken = "https://media.example/broken.mp4";
    auto brokenView = show(broken);
    // The broken video is not cached and gets a second try, so 2 × (500 + 300) ms = 1.6 s have to
    // pass before it fails for good.
    loop.advance(2s);
    ASSERT_TRUE(value(broken).hasError());
    EXPECT_EQ(errorText(value(broken).error()), "unsupported codec") << "an opening failure keeps its own error";
    // Player 0 is kUrl's and player 1 the first try at the broken video, so player 2 is its last
    // one.
    const std::vector<std::string> calls = player(2).calls;
    EXPECT_THROW(notifier(broken).play(), VideoNotReadyError);
    EXPECT_EQ(player(2).calls, calls) << "a failed holder changes nothing";
}

TEST_F(VideoPlayback, ACopyThatDoesNotOpenIsFetchedAgainOnceAndAfterASecondFailureNeverServed) {
    // Files are marked broken by path. The fresh download lands at another path, so the second try
    // can open.
    players->brokenFiles = {"/cache/squat.mp4"};
    auto view = show(kUrl);
    loop.advance(300ms);
    EXPECT_EQ(cache->discarded, (std::vector<std::string>{kUrl}));
    EXPECT_TRUE(value().isLoading()) << "fetching the video again";
    loop.advance(500ms + 300ms);
    ASSERT_TRUE(value().hasData());
    ASSERT_EQ(players->made.size(), 2u);
    EXPECT_EQ(player(0).calls, (std::vector<std::string>{"initialize", "dispose"}));
    EXPECT_EQ(player(1).source(), "/cache/0.mp4");
    EXPECT_EQ(player(1).calls, (std::vector<std::string>{"initialize", "loop on", "volume 0", "play"}));

    const std::string broken = "https://media.example/broken.mp4";
    cache->files[broken] = "/cache/broken.mp4";
    // The fake cache numbers its downloads and 0 was used above, so /cache/1.mp4 is the second
    // copy of this video. With both listed, both tries fail.
    players->brokenFiles = {"/cache/broken.mp4", "/cache/1.mp4"};
    auto brokenView = show(broken);
    loop.advance(5s);
    ASSERT_TRUE(value(broken).hasError());
    EXPECT_EQ(errorText(value(broken).error()), "cannot decode");
    // Two players from the first video and two from this one.
    EXPECT_EQ(players->made.size(), 4u) << "one fresh download, no more";
    EXPECT_FALSE(cache->files.contains(broken)) << "the copy that failed twice is gone too";
}

TEST_F(VideoPlayback, PlaysACachedVideoFromItsFileAndDownloadsAnyOtherFirst) {
    auto cached = show(kUrl);
    loop.advance(300ms);
    EXPECT_EQ(player().source(), "/cache/squat.mp4");
    EXPECT_EQ(player().options(), kOptions);
    EXPECT_TRUE(cache->prefetched.empty()) << "a cached video is not downloaded again";

    const std::string fresh = "https://media.example/lunge.mp4";
    auto first = show(fresh);
    // 200 ms is less than a download takes, so the view goes while the file is still on its way.
    loop.advance(200ms);
    first.close();
    loop.runPending();
    EXPECT_EQ(cache->prefetched, (std::vector<std::string>{fresh}))
        << "the download goes on after its view has gone";
    EXPECT_EQ(players->made.size(), 1u);

    auto second = show(fresh);
    loop.advance(499ms);
    EXPECT_TRUE(value(fresh).isLoading()) << "loading while the file downloads";
    // 800 ms in all is enough for a full download and an opening, whether or not the second view
    // joins the download already begun.
    loop.advance(1ms + 300ms);
    ASSERT_TRUE(value(fresh).hasData());
    EXPECT_EQ(player(1).source(), cache->files.at(fresh));
}

// Failures before a player exists share one text, unlike opening failures, which keep their own.
// Three sources are tried: the download or storage, the lookup, and the making of the player.
TEST_F(VideoPlayback, AVideoTheCacheCannotDeliverOrKeepIsFailedToLoadVideoAndNeverStreamed) {
    for (const auto kind : {FileCacheError::Kind::storage, FileCacheError::Kind::download}) {
        // The kind's number makes a separate URL for each round, so each gets its own holder and
        // cannot inherit the earlier failure.
        const std::string url = "https://media.example/" + std::to_string(static_cast<int>(kind)) + ".mp4";
        cache->failures[url] = kind;
        auto view = show(url);
        loop.advance(800ms);
        ASSERT_TRUE(value(url).hasError());
        EXPECT_EQ(errorText(value(url).error()), "Failed to load video");
    }
    EXPECT_TRUE(players->made.empty()) << "no player is made for a network URL";

    cache->brokenLookups = true;
    const std::string other = "https://media.example/plank.mp4";
    auto broken = show(other);
    loop.runPending();
    EXPECT_EQ(errorText(value(other).error()), "Failed to load video");

    // Lookups work again and kUrl is cached, so only the making of the player can fail here.
    cache->brokenLookups = false;
    players->failToMake = true;
    auto cannotMake = show(kUrl);
    loop.runPending();
    EXPECT_EQ(errorText(value(kUrl).error()), "Failed to load video");
    EXPECT_TRUE(players->made.empty());
}

TEST(VideoService, WithoutTheStartUpOverrideEveryVideoFails) {
    VirtualEventLoop loop;
    Store store(loop);
    // Uses its own loop and store, because the fixture installs the override whose absence is
    // tested here.
    auto view = store.listen(videoPlayerNotifierProvider(kUrl),
                             [](const Loadable<std::shared_ptr<VideoPlayer>>*,
                                const Loadable<std::shared_ptr<VideoPlayer>>&) {});
    loop.runPending();
    const auto value = store.read(videoPlayerNotifierProvider(kUrl));
    ASSERT_TRUE(value.hasError());
    EXPECT_NE(errorText(value.error()).find("not implemented"), std::string::npos);
}

}  // namespace
}  // namespace kinora
