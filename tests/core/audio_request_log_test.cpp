/*
 * Drives the logging wrapper around an audio player factory in virtual time and compares the exact
 * lines it writes. Requests pass through the log's player to a fake one behind it, while the
 * loop's clock supplies the time in each line. The sink is shared by pointer, so a test can change
 * where lines go after players exist.
 */
#include "ports/audio_request_log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/async/virtual_event_loop.h"
#include "fakes/fake_audio_player.h"

namespace kinora {
namespace {

using namespace std::chrono_literals;

TEST(AudioRequestLogTest, WritesEveryRequestWithClockPlayerAndSourceAndPassesItOn) {
    VirtualEventLoop loop;
    auto inner = std::make_shared<fakes::FakeAudioPlayers>(loop);
    auto lines = std::make_shared<std::vector<std::string>>();
    auto sink = std::make_shared<AudioRequestSink>([lines](const std::string& line) { lines->push_back(line); });
    auto log = std::make_shared<AudioRequestLog>(inner, loop, sink);

    std::shared_ptr<AudioPlayer> player = log->create();
    loop.advance(1500ms);
    TaskHandle loading = start(awaitCallback(player->load("asset:///audio/audio-half-way.mp3")), [](auto) {}, [](std::exception_ptr) {});
    // The fake needs 100 ms for a load by default, so this step reaches the end of the load and
    // puts the play at 1.600.
    loop.advance(100ms);
    player->play();
    // 1.600 + 12.345 gives 13.945, which the last four requests share because the clock stands
    // still between them.
    loop.advance(12'345ms);
    player->seek(250ms);
    player->pause();
    player->stop();
    player->release();

    EXPECT_EQ(*lines, (std::vector<std::string>{
                          "audio 0.000 #1 create",
                          "audio 1.500 #1 load asset:///audio/audio-half-way.mp3",
                          "audio 1.600 #1 play asset:///audio/audio-half-way.mp3",
                          "audio 13.945 #1 seek 250ms asset:///audio/audio-half-way.mp3",
                          "audio 13.945 #1 pause asset:///audio/audio-half-way.mp3",
                          "audio 13.945 #1 stop asset:///audio/audio-half-way.mp3",
                          "audio 13.945 #1 release asset:///audio/audio-half-way.mp3",
                      }));
    // The inner player got every request and loaded.
    EXPECT_EQ(inner->plays(), (std::vector<std::string>{"1.600 asset:///audio/audio-half-way.mp3"}));
    // Live players are those created minus those released, so zero shows that the release reached
    // the fake too.
    EXPECT_EQ(inner->live(), 0);
}

TEST(AudioRequestLogTest, AnEmptySinkWritesNothingAndCanBeSetWhilePlayersLive) {
    VirtualEventLoop loop;
    auto inner = std::make_shared<fakes::FakeAudioPlayers>(loop);
    auto lines = std::make_shared<std::vector<std::string>>();
    // Holds an empty function at first, so the create and the first play leave no line.
    auto sink = std::make_shared<AudioRequestSink>();
    auto log = std::make_shared<AudioRequestLog>(inner, loop, sink);

    std::shared_ptr<AudioPlayer> first = log->create();
    first->play();
    *sink = [lines](const std::string& line) { lines->push_back(line); };
    first->stop();
    log.reset();  // a player keeps its log
    first->play();

    // The player is still #1 although its create line was never written: numbering does not depend
    // on the sink.
    EXPECT_EQ(*lines, (std::vector<std::string>{"audio 0.000 #1 stop", "audio 0.000 #1 play"}));
}

}  // namespace
}  // namespace kinora
