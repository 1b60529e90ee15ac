/*
 * Checks how the video views show a player's states, with scripted players in virtual time instead
 * of real decoding. The fixture overrides the store's video service; loading a view makes that
 * service build a player, and advancing the loop by 300 ms makes the player report a picture or an
 * error for the view to show. Results are read from the item tree, from the players the service
 * keeps and, for the white frame, from rendered pixels. The controls bar is tested apart, without
 * a player, by logging the action each button runs.
 */
#include <QQmlProperty>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/video/video_player_notifier.h"
#include "common/video/video_player_service.h"
#include "view_harness.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

// Reads through QML's property lookup, so properties declared in QML work like C++ ones; an
// unknown name gives an invalid QVariant, which converts to an empty string or 0.
QVariant property(QObject* object, const char* name) {
    return QQmlProperty::read(object, QString::fromLatin1(name));
}

/// A player that opens 300 ms (virtual) after `initialize`, as a 3:2 picture, or fails.
class ScriptedPlayer final : public VideoPlayer {
public:
    ScriptedPlayer(EventLoop& loop, std::string url, bool fails) : loop_(loop), url_(std::move(url)), fails_(fails) {}

    const std::string& source() const override { return url_; }
    FromCallback<void> initialize() override {
        return FromCallback<void>([this](Completion<void> done) {
            const auto timer = loop_.schedule(300ms, [this, done] {
                if (fails_) {
                    // A failure reaches the caller only through the rejection: the value stays as
                    // it was and listeners are not told.
                    done.reject(std::make_exception_ptr(VideoPlayerError("cannot decode")));
                    return;
                }
                // Flag and size are set before notify(), so a listener that reads value() at once
                // finds the complete picture size.
                value_.isInitialized = true;
                value_.width = 300;
                value_.height = 200;
                listeners_.notify();
                done.resolve();
            });
            // Cancelling the timer keeps it from firing into a player whose opening was given up.
            return [this, timer] { loop_.cancel(timer); };
        });
    }
    const VideoPlayerValue& value() const override { return value_; }
    // The setters, play and pause record state without notifying listeners; the tests read it back
    // from value().
    void setLooping(bool looping) override { value_.isLooping = looping; }
    void setVolume(double volume) override { value_.volume = volume; }
    void play() override { value_.isPlaying = true; }
    void pause() override { value_.isPlaying = false; }
    void seekTo(std::chrono::milliseconds) override {}
    void dispose() override { disposed = true; }
    VideoPlayerListeners::Id addListener(std::function<void()> onChange) override {
        return listeners_.add(std::move(onChange));
    }
    void removeListener(VideoPlayerListeners::Id id) override { listeners_.remove(id); }

    bool disposed = false;

private:
    EventLoop& loop_;
    std::string url_;
    bool fails_;
    VideoPlayerValue value_;
    VideoPlayerListeners listeners_;
};

/// Plays every URL except those containing "broken", which fail to open.
class ScriptedService final : public VideoPlayerService {
public:
    explicit ScriptedService(EventLoop& loop) : loop_(loop) {}

    Task<std::shared_ptr<VideoPlayer>> getControllerForVideo(std::string url) override {
        // The URL alone decides the outcome: "broken.mp4" ends in an error after 300 ms,
        // "squat.mp4" in a picture.
        auto player = std::make_shared<ScriptedPlayer>(loop_, url, url.find("broken") != std::string::npos);
        made.push_back(player);
        co_return player;
    }
    bool discardCopy(const std::string&) override { return false; }

    // Players in the order they were made. The size shows how many requests reached the service,
    // and the shared ownership keeps a player's `disposed` flag readable after the views let go of
    // it.
    std::vector<std::shared_ptr<ScriptedPlayer>> made;

private:
    EventLoop& loop_;
};

class CachedVideoPlayerViewTest : public ::testing::Test {
protected:
    // The factory runs when the store builds the provider, so `service` may be null until a view
    // has asked for a player.
    CachedVideoPlayerViewTest()
        : view({videoServiceProvider.overrideWith([this](Ref& ref) -> std::shared_ptr<VideoPlayerService> {
              // The players' timers run on the store's own loop, so view.advance drives them too.
              service = std::make_shared<ScriptedService>(ref.loop());
              return service;
          })}) {}

    // `urls` is the inside of a QML array, quotes included: "'a', ''" makes two views, the second
    // without a URL.
    QQuickItem* show(const QString& urls) {
        return view.load(QStringLiteral(R"(
            import QtQuick
            import Kinora
            Column {
                width: 390
                Repeater {
                    model: [%1]
                    CachedVideoPlayerView { width: 390; url: modelData }
                }
            }
        )").arg(urls));
    }
    // A missing item counts as not visible, so EXPECT_FALSE passes whether the item is hidden or
    // was never made.
    bool visible(const char* name, int index = 0) {
        const auto found = view.findAll(QString::fromLatin1(name));
        return index < static_cast<int>(found.size()) && found[static_cast<std::size_t>(index)]->isVisible();
    }

    // Declared before `view`, so it already exists when the override assigns it and is destroyed
    // after the view.
    std::shared_ptr<ScriptedService> service;
    ViewHarness view;
};

TEST_F(CachedVideoPlayerViewTest, ShowsASpinnerUntilThePlayerIsReadyThenTheVideoAtItsAspectRatio) {
    ASSERT_NE(show(QStringLiteral("'https://media.example/squat.mp4', 'https://media.example/squat.mp4'")), nullptr);
    EXPECT_TRUE(visible("cached-video-player-spinner"));
    EXPECT_FALSE(visible("cached-video-player-video"));

    view.advance(300ms);
    EXPECT_FALSE(visible("cached-video-player-spinner"));
    ASSERT_TRUE(visible("cached-video-player-video"));
    QQuickItem* video = view.find(QStringLiteral("cached-video-player-video"));
    EXPECT_DOUBLE_EQ(video->width(), 390);
    // The full width of 390 at 300:200 gives a height of 390 * 200 / 300 = 260.
    EXPECT_DOUBLE_EQ(video->height(), 260) << "3:2, centred in the 375 box";
    EXPECT_DOUBLE_EQ(view.find(QStringLiteral("cached-video-player-view"))->height(), 375);

    ASSERT_EQ(service->made.size(), 1u) << "both views show the one player of the URL";
    const auto& player = service->made.front();
    EXPECT_TRUE(player->value().isPlaying && player->value().isLooping);
    EXPECT_EQ(player->value().volume, 0.0);

    view.unload();
    EXPECT_TRUE(player->disposed) << "leaving the screen releases the player";
    EXPECT_FALSE(view.store().exists(videoPlayerNotifierProvider("https://media.example/squat.mp4")));
}

TEST_F(CachedVideoPlayerViewTest, AVideoThatCannotBePlayedOrHasNoUrlShowsTheEmptyVideoPanel) {
    ASSERT_NE(show(QStringLiteral("'https://media.example/broken.mp4', ''")), nullptr);
    view.advance(300ms);
    const auto texts = view.findAll(QStringLiteral("empty-video-text"));
    ASSERT_EQ(texts.size(), 2u);
    for (QQuickItem* text : texts) {
        EXPECT_TRUE(text->isVisible());
        EXPECT_EQ(property(text, "text").toString(), QStringLiteral("No video found for this exercise"));
    }
    EXPECT_EQ(property(view.find(QStringLiteral("empty-video-picture")), "source").toString(),
              QStringLiteral("qrc:/assets/empty_video.svg"));
    EXPECT_FALSE(visible("cached-video-player-spinner"));
    EXPECT_EQ(service->made.size(), 1u) << "no player is made without a URL";
}

// Every video frame redraws the window, so the white frame around an exercise's video is left
// undrawn where it would be white on white; on a tint it shows.
TEST_F(CachedVideoPlayerViewTest, AnExerciseVideosFrameShowsOnATintAndIsNotDrawnWhiteOnWhite) {
    ASSERT_NE(view.load(QStringLiteral(R"(
        import QtQuick
        import Kinora
        Row {
            Rectangle {
                width: 195; height: 300; color: "#cfe3dc"
                ExerciseVideoBox { width: 195; square: false; url: "https://media.example/squat.mp4" }
            }
            Rectangle {
                id: page
                width: 195; height: 300; color: Theme.surfaceColor
                ExerciseVideoBox { width: 195; square: false; background: page.color; url: "https://media.example/squat.mp4" }
            }
        }
    )")), nullptr);
    view.advance(300ms);
    const auto frames = view.findAll(QStringLiteral("exercise-video-frame"));
    ASSERT_EQ(frames.size(), 2u);
    const QImage shot = view.grab();
    // The expected colour comes from the frame on the tint, checked below to be opaque; the second
    // frame is transparent, so its pixel has to match through the page behind it.
    const QColor white = property(frames[0], "color").value<QColor>();
    for (QQuickItem* frame : frames) {
        // Four units in from the left edge and half way down, on the border beside the video. The
        // point is mapped to the scene because the grab covers the whole window.
        const QPointF inset = frame->mapToScene(QPointF(4, frame->height() / 2));
        EXPECT_EQ(shot.pixelColor(inset.toPoint()), white) << "the frame looks the same on both";
    }
    EXPECT_EQ(white.alpha(), 255) << "drawn on the tint";
    EXPECT_EQ(property(frames[1], "color").value<QColor>().alpha(), 0) << "not drawn on the white page";
}

TEST(VideoPlayerControlsView, ShowsPlayOrPauseAndRunsTheActionOfEachButton) {
    ViewHarness view;
    QQuickItem* root = view.load(QStringLiteral(R"(
        import QtQuick
        import Kinora
        VideoPlayerControls {
            width: 390
            property var log: []
            onRestartTapped: log = log.concat(["restart"])
            previousAction: function() { log = log.concat(["previous"]) }
            onPlayPauseTapped: log = log.concat(["play-pause"])
            onNextTapped: log = log.concat(["next"])
        }
    )"));
    ASSERT_NE(root, nullptr);
    QQuickItem* previous = view.find(QStringLiteral("video-previous-button"));
    QQuickItem* playPause = view.find(QStringLiteral("video-play-pause-button"));
    QQuickItem* next = view.find(QStringLiteral("video-next-button"));
    ASSERT_TRUE(previous && playPause && next);
    EXPECT_DOUBLE_EQ(view.find(QStringLiteral("video-player-controls-bar"))->height(), 125);
    EXPECT_DOUBLE_EQ(playPause->width(), 90);
    EXPECT_DOUBLE_EQ(next->width(), 50);
    EXPECT_EQ(property(playPause, "icon").toString(), QStringLiteral("assets/play_icon.svg"));
    root->setProperty("playing", true);
    // The icon's binding is evaluated again as the property is set, so no settle() is needed in
    // between.
    EXPECT_EQ(property(playPause, "icon").toString(), QStringLiteral("assets/pause_icon.svg"));

    view.tap(playPause);
    view.tap(next);
    view.tap(previous);
    // The previous button waits to see whether a second tap follows; this second lets the single
    // tap end as a restart before the double tap begins.
    view.advance(1s);
    view.doubleTap(previous);
    view.advance(1s);
    // One tap on previous logs only "restart" and two log only "previous": a double tap must not
    // restart as well.
    EXPECT_EQ(property(root, "log").toStringList(),
              (QStringList{"play-pause", "next", "restart", "previous"}));
}

}  // namespace
}  // namespace kinora::testing
