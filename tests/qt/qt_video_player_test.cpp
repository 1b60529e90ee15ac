/*
 * Exercises the Qt video player with real decoding, first by driving QtVideoPlayer directly and
 * then through the store's notifier provider with a caching video service fed by a test server.
 * Opening, downloading and playback finish asynchronously, so the tests start an operation, pump
 * the event loop with processUntil until a condition holds or the time is up, and only then read
 * the player's value. The media backend has to be selected during static initialisation, ahead of
 * all of this.
 */
#include "platform/qt/media/qt_video_player.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "common/video/qt/module_video_service.h"
#include "common/video/video_player_notifier.h"
#include "common/video/video_player_service.h"
#include "core/store/store.h"
#include "file_cache_test_server.h"
#include "platform/qt/media_adapters.h"
#include "platform/qt/media_backend.h"
#include "platform/qt/qt_event_loop.h"
#include "platform/qt/qt_file_cache.h"

// Qt 6.4's ffmpeg plugin leaves the codec options it passes to avcodec_open2 allocated, once
// per opened source. Nothing of ours allocates through ffmpeg, so its allocations are not
// reported as leaks of this test program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libavutil.so\n"; }

namespace kinora::qt {
namespace {

using namespace std::chrono_literals;
using testing::MediaServer;
using testing::processUntil;

// The backend is chosen before the test program's application object exists.
[[maybe_unused]] const bool kBackendSelected = [] {
    selectMediaBackend();
    // The value is never read: it only gives the call a variable to initialise, which makes it run
    // at program start.
    return true;
}();

/// One second of 96×64 test pattern at 10 frames a second, H.264 without sound (3 KB), made with
///   ffmpeg -f lavfi -i testsrc=size=96x64:rate=10:duration=1 -c:v libx264 -pix_fmt yuv420p
///          -profile:v baseline -movflags +faststart clip.mp4
QString clipPath() { return QStringLiteral(KINORA_QT_TEST_DATA_DIR "/clip.mp4"); }

// A file that cannot be opened gives an empty array, with no failure reported here.
QByteArray clipBytes() {
    QFile file(clipPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const VideoPlayerOptions kOptions{.mixWithOthers = true, .allowBackgroundPlayback = false};

// Runs initialize() to its end and returns the error text, or nullopt on success. A timeout also
// returns nullopt, so only the failed EXPECT_TRUE tells it from success. The callbacks write to
// locals by reference, which is why the wait must finish before the function returns.
std::optional<std::string> openPlayer(VideoPlayer& player) {
    bool settled = false;
    std::optional<std::string> error;
    const TaskHandle opening = start(
        awaitCallback(player.initialize()), [&settled] { settled = true; },
        [&](std::exception_ptr failure) {
            settled = true;
            try {
                // An exception_ptr can only be examined by rethrowing it. Only VideoPlayerError
                // becomes a result; another type would leave this callback.
                std::rethrow_exception(failure);
            } catch (const VideoPlayerError& e) {
                error = e.what();
            }
        });
    EXPECT_TRUE(processUntil([&] { return settled; }, 20'000));
    return error;
}

class QtVideoPlayerTest : public ::testing::Test {
protected:
    // Objects released with deleteLater() wait for the event loop, which no longer runs once a
    // test body ends. The null receiver means every object, so their deletion happens here instead
    // of during the next test.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(QtVideoPlayerTest, OpensALocalClipAndPlaysItMutedInALoopIntoEveryAttachedSink) {
    // Tells missing test data apart from a player that cannot open the clip.
    ASSERT_TRUE(QFileInfo::exists(clipPath()));
    QtVideoPlayer player(clipPath().toStdString(), kOptions);
    int changes = 0;
    player.addListener([&changes] { ++changes; });

    ASSERT_EQ(openPlayer(player), std::nullopt);
    const VideoPlayerValue& value = player.value();
    EXPECT_TRUE(value.isInitialized);
    // At 10 frames a second one frame lasts 100 ms, so the duration may be off by one frame.
    EXPECT_NEAR(static_cast<double>(value.duration.count()), 1000.0, 100.0);
    EXPECT_EQ(value.width, 96);
    EXPECT_EQ(value.height, 64);
    // 96 / 64 = 1.5.
    EXPECT_DOUBLE_EQ(value.aspectRatio(), 1.5);
    EXPECT_GT(changes, 0);

    QVideoSink first;
    QVideoSink second;
    player.attachSink(&first);
    player.attachSink(&second);
    player.setLooping(true);
    player.setVolume(0);
    player.play();
    EXPECT_TRUE(player.value().isPlaying);
    EXPECT_EQ(player.value().volume, 0.0);

    // Passing 600 ms first matters: the position also starts below 300 ms, so the second wait
    // would otherwise succeed before any loop. Nothing here seeks, so a later fall below 300 ms
    // can only be the restart.
    ASSERT_TRUE(processUntil([&] { return player.value().position > 600ms; }, 20'000));
    EXPECT_TRUE(first.videoFrame().isValid());
    EXPECT_TRUE(second.videoFrame().isValid()) << "every attached view gets the frames";
    ASSERT_TRUE(processUntil([&] { return player.value().position < 300ms; }, 20'000))
        << "at its end the clip starts again";
    EXPECT_TRUE(player.value().isPlaying);

    player.pause();
    EXPECT_FALSE(player.value().isPlaying);
    player.dispose();
    player.play();
    EXPECT_FALSE(player.value().isPlaying) << "a released player does nothing";
}

TEST_F(QtVideoPlayerTest, ASourceThatCannotBeOpenedFailsInitialisation) {
    QtVideoPlayer missing("/nonexistent/clip.mp4", kOptions);
    const auto error = openPlayer(missing);
    ASSERT_TRUE(error);
    EXPECT_TRUE(missing.value().hasError());
    EXPECT_FALSE(missing.value().isInitialized);

    QtVideoPlayer empty("", kOptions);
    EXPECT_TRUE(openPlayer(empty));
}

TEST_F(QtVideoPlayerTest, AVideoIsDownloadedIntoTheCacheThenPlayedAndLaterShowingsReuseTheFile) {
    MediaServer server;
    server.route("/videos/squat.mp4", {.body = clipBytes()});
    const std::string url = server.url("/videos/squat.mp4").toStdString();
    QTemporaryDir dir;
    const auto cache = std::make_shared<QtFileCache>(dir.path());
    QtEventLoop loop;
    // Locals are destroyed in reverse order, so the store goes before the loop it was given, and
    // before the directory and the server.
    Store store(loop, {videoServiceProvider.overrideWithValue(makeCachedVideoPlayerService(cache))});

    using Value = Loadable<std::shared_ptr<VideoPlayer>>;
    // The returned subscription stands for a view on screen: the provider's entry stays in the
    // store while it is open.
    const auto show = [&] {
        return store.listen(videoPlayerNotifierProvider(url), [](const Value*, const Value&) {});
    };
    // True for a failure as well as for a ready player, since both end loading.
    const auto settled = [&] { return !store.read(videoPlayerNotifierProvider(url)).isLoading(); };

    auto view = show();
    ASSERT_TRUE(processUntil(settled, 20'000));
    std::shared_ptr<VideoPlayer> first = store.read(videoPlayerNotifierProvider(url)).value();
    // The player is given the path of the cached file, not the URL.
    EXPECT_EQ(first->source(), cache->cachedFile(url, MediaKind::video));
    EXPECT_TRUE(first->value().isPlaying && first->value().isLooping);
    EXPECT_EQ(first->value().volume, 0.0);

    // Closing the only subscription lets the store drop the entry, but not at once, hence the
    // wait. The test's own pointer is then released too, so the later showing starts from nothing
    // but the file on disk.
    view.close();
    ASSERT_TRUE(processUntil([&] { return !store.exists(videoPlayerNotifierProvider(url)); }));
    first.reset();

    auto later = show();
    ASSERT_TRUE(processUntil(settled, 20'000));
    const auto second = store.read(videoPlayerNotifierProvider(url)).value();
    EXPECT_EQ(second->source(), cache->cachedFile(url, MediaKind::video));
    EXPECT_TRUE(second->value().isInitialized);
    EXPECT_EQ(server.requests("/videos/squat.mp4"), 1) << "downloaded once, played twice";
}

TEST_F(QtVideoPlayerTest, AVideoTheCacheRefusesShowsTheErrorAndIsNeverStreamed) {
    MediaServer server;
    server.route("/videos/long.mp4", {.body = testing::mp4File(4000)});
    // The two files are unfit in different ways: 4000 is above the 2000 given to the cache below,
    // while 412 bytes are under it but hold only the start of the clip.
    server.route("/videos/cut.mp4", {.body = clipBytes().left(412)});
    QTemporaryDir dir;
    const auto cache = std::make_shared<QtFileCache>(dir.path(), 2000);
    QtEventLoop loop;
    Store store(loop, {videoServiceProvider.overrideWithValue(makeCachedVideoPlayerService(cache))});
    using Value = Loadable<std::shared_ptr<VideoPlayer>>;
    // Each turn ends with a wait that is expected to time out. The download accounts for one
    // request, so a count above 1 within 300 ms would mean that something else fetched the URL,
    // and the failure message lists who asked.
    for (const char* path : {"/videos/long.mp4", "/videos/cut.mp4"}) {
        const std::string url = server.url(QString::fromLatin1(path)).toStdString();
        auto view = store.listen(videoPlayerNotifierProvider(url), [](const Value*, const Value&) {});
        ASSERT_TRUE(processUntil([&] { return !store.read(videoPlayerNotifierProvider(url)).isLoading(); }, 20'000));
        EXPECT_TRUE(store.read(videoPlayerNotifierProvider(url)).hasError()) << path;
        // A player given the URL would ask for it at once, as FFmpeg.
        EXPECT_FALSE(processUntil([&] { return server.requests(QString::fromLatin1(path)) > 1; }, 300))
            << path << ": " << server.agents(QString::fromLatin1(path)).join(", ").toStdString();
    }
}

}  // namespace
}  // namespace kinora::qt
