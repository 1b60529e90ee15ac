#include "platform/qt/media_adapters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/async/task.h"
#include "file_cache_test_server.h"

namespace kinora::qt {
namespace {

// The plug-in as the module loads it: its players work (a clip of the module's own opens and has
// a length), and a file that is missing or not a plug-in is refused with a reason.
TEST(MediaPluginTest, ThePluginsPlayersWork) {
    MediaAdapters& media = loadMediaPlugin(KINORA_MEDIA_PLUGIN);

    std::shared_ptr<AudioPlayer> player = media.audioPlayers(nullptr)->create();
    std::optional<std::chrono::milliseconds> length;
    bool settled = false;
    const TaskHandle loading = start(
        awaitCallback(player->load(audio_assets::kHalfWay)),
        [&](std::optional<std::chrono::milliseconds> loaded) {
            settled = true;
            length = loaded;
        },
        [&](std::exception_ptr) { settled = true; });
    ASSERT_TRUE(testing::processUntil([&] { return settled; }, 20'000));
    ASSERT_TRUE(length.has_value());
    EXPECT_GT(length->count(), 0);
    player->release();

    const std::shared_ptr<VideoPlayer> video =
        media.videoPlayers()->filePlayer("/nonexistent/clip.mp4", VideoPlayerOptions{});
    EXPECT_EQ(video->source(), "/nonexistent/clip.mp4");
    video->dispose();
}

TEST(MediaPluginTest, AMissingOrForeignFileIsRefused) {
    QTemporaryDir folder;
    const QString notAPlugin = folder.filePath(QStringLiteral("libkinora-media.so"));
    QFile file(notAPlugin);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();
    for (const std::string& path : {folder.filePath(QStringLiteral("none.so")).toStdString(), notAPlugin.toStdString()}) {
        SCOPED_TRACE(path);
        try {
            loadMediaPlugin(path);
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()), "");
        }
    }
}

}  // namespace
}  // namespace kinora::qt
