/*
 * Loads clips into the Qt audio player from the module's resources and from a loopback media
 * server, and checks the length, the playing state or the error that comes back. loadInto turns
 * the callback-based load into a plain result by running the event loop until the load has
 * settled. The players of one test share a file cache in a temporary folder, so a later player can
 * use what an earlier one fetched. The last test checks the audio session on its own, without
 * turning the event loop.
 */
#include "platform/qt/media/qt_audio_player.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "file_cache_test_server.h"
#include "platform/qt/media_backend.h"
#include "platform/qt/qt_audio_session.h"
#include "platform/qt/qt_file_cache.h"

// The ffmpeg plugin's own allocations are suppressed for the whole program by the video player's
// test.

namespace kinora::qt {
namespace {

using testing::MediaServer;
using testing::processUntil;

// The call runs while the program's globals are initialised, before a test body can create a
// player. The variable only gives it a place to run.
[[maybe_unused]] const bool kBackendSelected = [] {
    selectMediaBackend();
    return true;
}();

// A load can succeed without a known length, so settled is kept apart from the other two fields;
// an empty error then means success.
struct LoadOutcome {
    bool settled = false;
    std::optional<std::chrono::milliseconds> length;
    std::string error;
};

// The callbacks write into a local, so the function stays here until one has run or 20 seconds
// have passed. After a time-out the outcome is unsettled, with neither length nor error.
LoadOutcome loadInto(AudioPlayer& player, const std::string& uri) {
    LoadOutcome outcome;
    const TaskHandle loading = start(
        awaitCallback(player.load(uri)),
        [&outcome](std::optional<std::chrono::milliseconds> length) {
            outcome.settled = true;
            outcome.length = length;
        },
        [&outcome](std::exception_ptr failure) {
            outcome.settled = true;
            // An exception_ptr has to be rethrown before its text can be read. Only
            // AudioPlayerError counts as a load error here.
            try {
                std::rethrow_exception(failure);
            } catch (const AudioPlayerError& e) {
                outcome.error = e.what();
            }
        });
    EXPECT_TRUE(processUntil([&outcome] { return outcome.settled; }, 20'000));
    return outcome;
}

class QtAudioPlayerTest : public ::testing::Test {
protected:
    // Objects handed to deleteLater wait for an event loop, and none runs between tests. This
    // deletes them before the next test starts.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir dir;
    // Declared after dir, because it needs the folder's path when it is built.
    std::shared_ptr<QtFileCache> cache = std::make_shared<QtFileCache>(dir.path());
};

// Walks one player through its whole life. The playing state is what was asked for and not what is
// heard, so the expectations are the same on a machine without sound.
TEST_F(QtAudioPlayerTest, LoadsAModuleSoundWithItsLengthAndPlaysWithOrWithoutAnOutputDevice) {
    EXPECT_EQ(QtAudioPlayer::mediaUrlFor(audio_assets::kWelcome), QUrl("qrc:/audio/audio-welcome.mp3"));
    QtAudioPlayer player(cache);
    player.play();  // asked before loading: starts once loaded
    const LoadOutcome outcome = loadInto(player, audio_assets::kWelcome);
    EXPECT_EQ(outcome.error, "");
    ASSERT_TRUE(outcome.length);
    EXPECT_GT(outcome.length->count(), 0);
    EXPECT_TRUE(player.isPlaying());
    player.pause();
    EXPECT_FALSE(player.isPlaying());
    player.seek(std::chrono::milliseconds{0});
    player.play();
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    player.release();
    player.play();
    EXPECT_FALSE(player.isPlaying()) << "released: requests do nothing";
    // A load after release must still settle, with an error, and not leave the caller waiting.
    EXPECT_NE(loadInto(player, audio_assets::kWelcome).error, "");
}

TEST_F(QtAudioPlayerTest, ANetworkClipIsFetchedOnceThroughTheFileCache) {
    QFile welcome(QStringLiteral(":/audio/audio-welcome.mp3"));
    ASSERT_TRUE(welcome.open(QIODevice::ReadOnly));
    MediaServer server;
    server.route("/audio/squat-name.mp3", {.body = welcome.readAll()});
    const std::string url = server.url("/audio/squat-name.mp3").toStdString();

    for (int replay = 0; replay < 2; ++replay) {
        // Each round has a new player, so only the shared cache can carry the clip from the first
        // round to the second.
        QtAudioPlayer player(cache);
        const LoadOutcome outcome = loadInto(player, url);
        EXPECT_EQ(outcome.error, "");
        EXPECT_TRUE(outcome.length);
    }
    EXPECT_EQ(server.requests("/audio/squat-name.mp3"), 1);
    EXPECT_TRUE(cache->cachedFile(url, MediaKind::sound));
}

TEST_F(QtAudioPlayerTest, AMissingSourceFailsTheLoad) {
    MediaServer server;
    server.route("/audio/gone.mp3", {.body = {}, .status = 404});
    for (const std::string& uri : {std::string("asset:///audio/none.mp3"), server.url("/audio/gone.mp3").toStdString(),
                                   std::string()}) {
        SCOPED_TRACE(uri);
        // A fresh player for each address keeps one failure from influencing the next.
        QtAudioPlayer player(cache);
        EXPECT_NE(loadInto(player, uri).error, "");
    }
}

TEST_F(QtAudioPlayerTest, AClipFromAnyOtherKindOfAddressIsRefusedWithoutOpeningIt) {
    QTemporaryDir files;
    const QString localClip = files.filePath(QStringLiteral("local.mp3"));
    // The copy is a playable file, so a refusal cannot come from missing or broken content. It is
    // tried both as a file URL and as a bare path.
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/audio/audio-welcome.mp3"), localClip));
    for (const std::string& uri : {QUrl::fromLocalFile(localClip).toString().toStdString(), localClip.toStdString(),
                                   std::string("rtsp://127.0.0.1:9/clip"), std::string("ftp://127.0.0.1/clip.mp3"),
                                   std::string("data:audio/mpeg;base64,AAAA")}) {
        SCOPED_TRACE(uri);
        QtAudioPlayer player(cache);
        // The exact text shows that the kind of address was the reason, and not a failed attempt
        // to open it.
        EXPECT_EQ(loadInto(player, uri).error, "a clip is played only from the module or over http(s)");
    }
}

TEST_F(QtAudioPlayerTest, TheSessionIsReadyAtOnce) {
    QtAudioSession session;
    bool ready = false;
    const TaskHandle configuring = start(awaitCallback(session.configureForSpeech()), [&ready] { ready = true; },
                                         [](std::exception_ptr) {});
    // No event loop has run since start, so the success callback must have been called within
    // start itself.
    EXPECT_TRUE(ready);
}

}  // namespace
}  // namespace kinora::qt
