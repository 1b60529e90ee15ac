/*
 * Plays a small workout on the session screen with fake audio, video players, cache and loaded
 * workout, and checks each view from the phase to the complete one, its dialogs, colours and
 * clean-up. The fixture wires the fakes into the harness's store and holds a subscription in place
 * of the overview; a test then opens the screen and moves on by virtual seconds or by taps on the
 * next buttons. Timers and players are shared through the store, so tests compare what the screen
 * shows with the countdown's state and the calls the fake players recorded. The last test checks
 * that leaving the screen releases all of it.
 */
#include <QQmlContext>
#include <QTest>
#include <QQmlProperty>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "common/timer/timer_controller.h"
#include "common/video/video_player_notifier.h"
#include "features/prescriptions/presentation/controllers/prescription_audio_settings_controller.h"
#include "features/workout/presentation/session/controllers/audio_player_controller.h"
#include "features/workout/presentation/session/controllers/workout_audio_settings.h"
#include "core/workout/workout_fixture.h"
#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"
#include "animation_clock.h"
#include "phone_sizes.h"
#include "view_harness.h"
#include "view_queries.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

using fakes::block;
using fakes::exercise;

/// Blocks A (x 30 s, y 20 s after a rest) and B (z 10 s), with cues on x.
Workout sampleWorkout(std::int64_t durationSeconds = 1799) {
    // x has no rest before it and y has 20 seconds, which is what makes the preview say "GET
    // READY" for one and "TAKE A REST" for the other.
    WorkoutExercise x = exercise("x", 30);
    x.exerciseData.exerciseCues = {ExerciseCue{.label = "Keep your back straight"}, ExerciseCue{.label = "Breathe out"}};
    Workout workout = fakes::workoutOf({block("warm up", 1, {x, exercise("y", 20, 20)}), block("B", 1, {exercise("z", 10)})});
    // Independent of the slot lengths, which add up to 60 seconds; only the time row of the
    // complete view is checked against it.
    workout.workoutTemplateBody.workoutDuration = durationSeconds;
    workout.workoutTemplateBody.workoutModality = "Strength";
    workout.workoutTemplateBody.workoutAreaOfBody = "Full body";
    return workout;
}

/// The session screen over an overview that holds a workout, with recording audio and videos.
class WorkoutSessionScreenTest : public ::testing::Test {
public:
    // Public, so that tests can derive a local screen with another workout, or pass nullopt for a
    // session without one. All set-up happens here and not in SetUp, which would not run for such
    // a local object.
    explicit WorkoutSessionScreenTest(std::optional<Workout> workout = sampleWorkout())
        : view({audioPlayerFactoryProvider.overrideWith([this](Ref& ref) -> std::shared_ptr<AudioPlayerFactory> {
                    // Runs when the store first reads the provider; until then `audio` is null.
                    // `videos` below is filled in the same way.
                    audio = std::make_shared<fakes::FakeAudioPlayers>(ref.loop());
                    return audio;
                }),
                audioSessionProvider.overrideWithValue(
                    std::static_pointer_cast<AudioSession>(std::make_shared<fakes::FakeAudioSession>())),
                videoServiceProvider.overrideWith([this](Ref& ref) -> std::shared_ptr<VideoPlayerService> {
                    videos = std::make_shared<fakes::FakePlayers>(ref.loop());
                    auto cache = std::make_shared<fakes::FakeCache>(ref.loop());
                    for (const char* name : {"x", "y", "z"}) {
                        const std::string url = std::string("https://media.test/") + name + ".mp4";
                        cache->files[url] = "/cache/" + url;
                    }
                    return std::make_shared<CachedVideoPlayerService>(cache, videos, VideoPlayerOptions{});
                }),
                buildrSessionLoadingControllerProvider.overrideWith([workout] {
                    return std::make_unique<fakes::LoadedWorkout>(workout.value_or(Workout{}));
                })}) {
        if (workout) {
            // Keeps the loaded workout alive in the store as the overview under the session would,
            // and settles so that it is there before the screen opens. Without a workout nothing
            // is held.
            overview = view.store().listen(buildrSessionLoadingControllerProvider, [](const auto*, const auto&) {});
            view.settle();
        }
    }

    QQuickItem* open() {
        QQuickItem* root = view.load(QStringLiteral(
            "import Kinora\nWorkoutSessionScreen { page: ({key: 1, location: '/workout-session-screen'}) }"));
        view.settle();
        return root;
    }
    QQuickItem* find(const char* name) { return view.find(QString::fromLatin1(name)); }
    QString text(const char* name) { return textOf(find(name)); }
    bool shows(const char* name) {
        QQuickItem* item = find(name);
        return item != nullptr && item->isVisible();
    }
    bool playing() { return property(find("workout-exercise-view"), "playing").toBool(); }
    // Timers are keyed by their length in seconds, so 30 means the countdown of x.
    TimerState countdown(int seconds) {
        return view.store().read(timerControllerProvider(seconds)).timerState;
    }
    /// Whether the last request to the video players of `url` was to play.
    bool videoPlaying(const std::string& url) {
        // Goes through the players in the order they were made, so a play or pause on a later
        // player outweighs any on an earlier one for the same address. Other calls are skipped,
        // and a video never asked to play counts as not playing.
        std::string last;
        for (const auto& player : videos->made) {
            if (player->source().find(url) == std::string::npos) {
                continue;
            }
            for (const std::string& call : player->calls) {
                if (call == "play" || call == "pause") {
                    last = call;
                }
            }
        }
        return last == "play";
    }
    /// A tap on the screen's top left corner.
    void tapCorner() {
        // Sent to the window at a fixed point and not to an item, so that it lands outside an open
        // dialog.
        QTest::mouseClick(&view.window(), Qt::LeftButton, {}, QPoint(12, 12));
        view.settle();
    }
    /// Opens the screen and lets the phase and the preview of x pass.
    void playFirstExercise() {
        ASSERT_NE(open(), nullptr);
        // Five seconds of phase and five of preview. This ends right at the start of x, where the
        // session does not count as playing until another second has passed.
        view.advance(10s);
        ASSERT_TRUE(shows("workout-exercise-view"));
    }
    /// From the first exercise, on through every slot to the complete view.
    void skipToComplete() {
        // The taps lead from x to the preview of y, y, phase 2, the preview of z, z, and then the
        // complete view. They depend on the two blocks of sampleWorkout.
        for (const char* next : {"video-next-button", "lead-in-next", "video-next-button", "lead-in-next", "lead-in-next",
                                 "video-next-button"}) {
            view.tap(find(next));
            view.settle();
        }
        ASSERT_TRUE(shows("workout-complete-view"));
    }
    /// Every video opens as a picture of `width` × `height`.
    void videoSize(int width, int height) {
        // Reading the provider creates the fake players, without which `videos` would still be
        // null. Call this before the screen opens its first video.
        view.store().read(videoServiceProvider);
        videos->videoWidth = width;
        videos->videoHeight = height;
    }

    // Both fakes are declared before `view`, since its overrides assign them, and so they are
    // destroyed after the store that uses them.
    std::shared_ptr<fakes::FakeAudioPlayers> audio;
    std::shared_ptr<fakes::FakePlayers> videos;
    ViewHarness view;
    // Declared last so that it ends first, while the store it listens to still exists.
    Subscription overview;
};

TEST_F(WorkoutSessionScreenTest, ShowsEachStateInItsViewFromPhaseToComplete) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(shows("workout-phase-view"));
    EXPECT_EQ(text("workout-phase-number"), QStringLiteral("PHASE 1 / 2"));
    EXPECT_EQ(text("workout-phase-block"), QStringLiteral("Warm Up"));
    EXPECT_EQ(text("lead-in-label"), QStringLiteral("STARTING IN"));

    view.advance(5s);
    ASSERT_TRUE(shows("workout-coming-up-view"));
    EXPECT_EQ(text("lead-in-label"), QStringLiteral("GET READY")) << "rest 0";
    EXPECT_EQ(text("workout-coming-up-name"), QStringLiteral("x"));

    view.advance(5s);
    ASSERT_TRUE(shows("workout-exercise-view"));
    EXPECT_EQ(text("workout-exercise-name"), QStringLiteral("x"));
    EXPECT_EQ(text("workout-exercise-block"), QStringLiteral("WARM UP"));
    // Moves are counted across the blocks, two in A and one in B, and the third reads "Last move"
    // instead of "Move 3 of 3".
    EXPECT_EQ(property(find("workout-exercise-move"), "text").toString(), QStringLiteral("Move 1 of 3"));
    EXPECT_EQ(property(find("workout-exercise-focus"), "text").toString(), QStringLiteral("Strength"));
    EXPECT_FALSE(playing()) << "the first second of a slot";
    view.advance(1s);
    EXPECT_TRUE(playing());
    EXPECT_EQ(property(find("video-play-pause-button"), "Accessible.name").toString(), QStringLiteral("Pause"));

    view.tap(find("video-next-button"));
    view.settle();
    ASSERT_TRUE(shows("workout-coming-up-view"));
    EXPECT_EQ(text("lead-in-label"), QStringLiteral("TAKE A REST")) << "rest 20";
    view.tap(find("lead-in-next"));
    view.settle();
    ASSERT_TRUE(shows("workout-exercise-view"));
    // y is the last exercise of its block, so next leads to the phase view of block 2 and not to a
    // preview.
    view.tap(find("video-next-button"));
    view.settle();
    ASSERT_TRUE(shows("workout-phase-view"));
    EXPECT_EQ(text("workout-phase-number"), QStringLiteral("PHASE 2 / 2"));
    view.tap(find("lead-in-next"));
    view.settle();
    view.tap(find("lead-in-next"));
    view.settle();
    ASSERT_TRUE(shows("workout-exercise-view"));
    EXPECT_EQ(property(find("workout-exercise-move"), "text").toString(), QStringLiteral("Last move"));

    view.tap(find("video-next-button"));
    view.settle();
    ASSERT_TRUE(shows("workout-complete-view"));
    EXPECT_EQ(text("workout-complete-name"), QStringLiteral("TEST WORKOUT"));
    std::vector<std::string> rows;
    for (QQuickItem* row : view.findAll(QStringLiteral("workout-complete-row"))) {
        rows.push_back((property(row, "title").toString() + ": " + property(row, "value").toString()).toStdString());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Time: 29 min", "Exercises: 3", "Body Area: Full body", "Focus: Strength"}));
    // Another minute on the complete view must not count the workout a second time.
    view.advance(60s);
    EXPECT_EQ(view.store().read(usageDataManagerProvider).workoutsCompleted, 1) << "counted once";
}

TEST_F(WorkoutSessionScreenTest, OnEveryPhoneThePlayerControlsScrollFullyIntoViewBelowTheTopBar) {
    for (const QSize size : kPhoneSizes) {
        view.resize(size);
        playFirstExercise();
        QQuickItem* controls = find("video-player-controls");
        ASSERT_NE(controls, nullptr) << sizeName(size);
        // Both edges matter after scrolling: the controls must end inside the window and must not
        // have slid under the top bar.
        scrollToEnd(view, scrollerAround(controls));
        const QRectF shown = windowRect(controls);
        EXPECT_LE(shown.bottom(), size.height()) << sizeName(size);
        EXPECT_GE(shown.top(), windowRect(find("workout-exercise-top-bar")).bottom()) << sizeName(size);
        // Ends the session, so that the next size starts again from the phase view, as
        // playFirstExercise expects.
        view.unload();
    }
}

TEST_F(WorkoutSessionScreenTest, PreviousTapRestartsAndItsDoubleTapDoesNothingOnTheFirstSlot) {
    playFirstExercise();
    view.advance(5s);
    // x lasts 30 seconds and 5 have passed.
    EXPECT_EQ(property(find("player-countdown"), "timeLeft").toString(), QStringLiteral("0:25"));
    view.doubleTap(find("video-previous-button"));
    // One second more takes the countdown from 0:25 to 0:24. A restart would have put it back near
    // 0:30, and a move would have changed the name.
    view.advance(1s);
    EXPECT_EQ(text("workout-exercise-name"), QStringLiteral("x"));
    EXPECT_EQ(property(find("player-countdown"), "timeLeft").toString(), QStringLiteral("0:24"))
        << "neither restarted nor moved";

    view.tap(find("video-previous-button"));
    view.advance(1500ms);  // the wait for a second tap, then the first tick
    EXPECT_EQ(property(find("player-countdown"), "timeLeft").toString(), QStringLiteral("0:29"));
}

TEST_F(WorkoutSessionScreenTest, PlayPauseHoldsCountdownAndVideoAndInstructionsHoldOnlyTheCountdown) {
    playFirstExercise();
    const std::string video = "https://media.test/x.mp4";
    view.advance(2s);
    ASSERT_TRUE(videoPlaying(video));

    view.tap(find("video-play-pause-button"));
    // Time goes on while paused, so a countdown or video that only stopped for a moment would show
    // up here.
    view.advance(3s);
    EXPECT_EQ(countdown(30), TimerState::paused);
    EXPECT_FALSE(videoPlaying(video));
    EXPECT_EQ(property(find("video-play-pause-button"), "Accessible.name").toString(), QStringLiteral("Play"));
    view.tap(find("video-play-pause-button"));
    view.settle();
    EXPECT_EQ(countdown(30), TimerState::started);
    EXPECT_TRUE(videoPlaying(video));

    view.tap(find("workout-exercise-info"));
    view.advance(1s);
    EXPECT_TRUE(property(find("instructions-switch"), "showInstructions").toBool());
    EXPECT_EQ(property(find("player-instructions"), "texts").toStringList(),
              (QStringList{QStringLiteral("Keep your back straight"), QStringLiteral("Breathe out")}));
    EXPECT_TRUE(property(find("player-countdown"), "hidden").toBool());
    // Unlike the pause button, the instructions stop the timer alone; closing them starts it again
    // without a tap on play.
    EXPECT_EQ(countdown(30), TimerState::paused);
    EXPECT_TRUE(videoPlaying(video)) << "the video plays on under the instructions";
    view.tap(find("workout-exercise-info"));
    view.settle();
    EXPECT_EQ(countdown(30), TimerState::started);
}

TEST_F(WorkoutSessionScreenTest, LeaveDialogPausesAPlayingSessionAndStayResumesIt) {
    playFirstExercise();
    // In the first second the session is not yet playing: back opens the dialog without pausing,
    // and "stay and finish" then pauses it.
    view.tap(find("workout-exercise-back"));
    view.advance(1s);
    ASSERT_TRUE(shows("leave-dialog"));
    view.tap(find("leave-dialog-stay"));
    view.advance(1s);
    EXPECT_EQ(countdown(30), TimerState::paused);

    // Starts the session by hand, so that the second half begins from a playing one and back has
    // something to pause.
    view.tap(find("video-play-pause-button"));
    view.advance(1s);
    ASSERT_EQ(countdown(30), TimerState::started);
    view.tap(find("workout-exercise-back"));
    view.advance(1s);
    EXPECT_EQ(countdown(30), TimerState::paused) << "back pauses a playing session";
    view.tap(find("leave-dialog-close"));
    view.advance(1s);
    EXPECT_EQ(countdown(30), TimerState::started) << "close does what stay does";
}

// The dialogs bring Quick Controls: a player that never opens one builds neither.
TEST_F(WorkoutSessionScreenTest, TheDialogsAreBuiltWithTheFirstThatOpens) {
    playFirstExercise();
    view.advance(5s);
    // A dialog that has not opened is not in the window's items: look for it among the screen's
    // objects.
    const auto built = [this](const char* name) {
        return find("workout-session-screen")->findChild<QObject*>(QString::fromLatin1(name)) != nullptr;
    };
    for (const char* name : {"leave-dialog", "audio-settings-dialog"}) {
        EXPECT_FALSE(built(name)) << name << " built before any dialog was asked for";
    }
    view.tap(find("workout-exercise-sound"));
    view.advance(1s);
    ASSERT_TRUE(shows("audio-settings-dialog"));
    EXPECT_TRUE(built("leave-dialog")) << "built with the first dialog";
}

TEST_F(WorkoutSessionScreenTest, AudioDialogPausesAndOnlyConfirmOrCloseResumes) {
    playFirstExercise();
    view.advance(1s);
    view.tap(find("workout-exercise-sound"));
    view.advance(1s);
    ASSERT_TRUE(shows("audio-settings-dialog"));
    EXPECT_EQ(countdown(30), TimerState::paused);
    view.tap(find("audio-settings-confirm"));
    view.advance(1s);
    EXPECT_EQ(countdown(30), TimerState::started);

    view.tap(find("workout-exercise-sound"));
    view.advance(1s);
    // The dialog closes as it does on confirm, but the countdown has to stay where it was.
    tapCorner();
    view.advance(1s);
    EXPECT_FALSE(shows("audio-settings-dialog"));
    EXPECT_EQ(countdown(30), TimerState::paused) << "a tap outside leaves the session paused";
}

TEST_F(WorkoutSessionScreenTest, TheSoundDialogTogglesTheWorkoutPlayersOwnChoices) {
    playFirstExercise();
    view.tap(find("workout-exercise-sound"));
    view.advance(1s);
    // The row is found by its name, but the tap must hit the checkbox inside it.
    view.tap(find("audio-settings-timing")->findChild<QQuickItem*>(QStringLiteral("circle-checkbox")));
    view.settle();
    EXPECT_FALSE(property(find("audio-settings-timing"), "value").toBool());
    // Only the timing cues change; the other two choices stay on.
    EXPECT_EQ(view.store().read(audioSettingsControllerProvider),
              (AudioSettings{.audioName = true, .timingCues = false, .formTips = true}));
    // Comparing with default settings shows that the toggle was stored for the workout player
    // alone.
    EXPECT_EQ(view.store().read(prescriptionAudioSettingsControllerProvider), AudioSettings{})
        << "the prescription player keeps its own";
}

// The exercise view tells the root view that it covers the screen, which then leaves its own
// background undrawn: so it must.
TEST_F(WorkoutSessionScreenTest, TheExerciseViewCoversTheScreenWithColourOfItsOwn) {
    ASSERT_NE(open(), nullptr);
    // While the phase view shows, the root must not claim to be covered.
    EXPECT_FALSE(property(view.root(), "opaque").toBool()) << "the phase view says nothing";
    view.advance(10s);
    ASSERT_TRUE(shows("workout-exercise-view"));
    EXPECT_TRUE(property(view.root(), "opaque").toBool());
    // The window is drawn over magenta and then over green, and no pixel may differ between the
    // two. The window is left green afterwards.
    EXPECT_EQ(pixelsShowingThrough(view), 0);
}

TEST_F(WorkoutSessionScreenTest, TheVideoFitsInItsFrameAtItsOwnRatioAndStaysPutWhenTheInstructionsOpen) {
    // Created before the screen so that its animations follow this clock from the start; virtual
    // seconds alone do not move them.
    AnimationClock clock;
    // Must come before the session starts, because a video gets its size when it opens.
    videoSize(640, 360);
    playFirstExercise();
    QQuickItem* frame = find("exercise-video-frame");
    QQuickItem* video = find("cached-video-player-video");
    ASSERT_TRUE(frame != nullptr && video != nullptr && video->isVisible());
    EXPECT_NEAR(video->width() / video->height(), 640.0 / 360.0, 0.01) << "not cropped to a square";
    const QRectF inside = video->mapRectToItem(frame, QRectF(0, 0, video->width(), video->height()));
    // The same gap of 8 on all four sides means the frame takes its shape from the video. A video
    // 320 wide is 180 high at 640 × 360, so its frame measures 336 × 196.
    EXPECT_DOUBLE_EQ(inside.left(), 8);
    EXPECT_DOUBLE_EQ(inside.top(), 8);
    EXPECT_DOUBLE_EQ(frame->width() - inside.right(), 8);
    EXPECT_DOUBLE_EQ(frame->height() - inside.bottom(), 8);
    EXPECT_DOUBLE_EQ(property(frame, "radius").toDouble(), 20);

    // Measured in the scene, so a shift of any item around the frame would show too.
    const double top = frame->mapToScene(QPointF(0, 0)).y();
    view.tap(find("workout-exercise-info"));
    // Gives the change to the instructions time to finish before the position is compared.
    clock.advance(600ms);
    view.settle();
    ASSERT_TRUE(property(find("instructions-switch"), "showInstructions").toBool());
    EXPECT_DOUBLE_EQ(frame->mapToScene(QPointF(0, 0)).y(), top) << "the countdown's gap keeps the video in place";
    view.tap(find("workout-exercise-info"));
    clock.advance(600ms);
    view.settle();
    EXPECT_DOUBLE_EQ(frame->mapToScene(QPointF(0, 0)).y(), top);
}

TEST(WorkoutSessionScreenColours, TheSessionsTextsAreNavyInTheDefaultAndAHostPalette) {
    // The first palette sends no configuration and expects the built-in navy; the second overrides
    // it through the host's message.
    const struct {
        const char* name;
        const char* configuration;
        QColor navy;
    } palettes[] = {
        {"default", nullptr, QColor::fromRgba(0xFF172957)},
        {"host", R"({"apiKey": "k", "userId": "u", "theme": {"colors": {"kinora_navy": "#0B3C5D",
                     "session_builder": "#F5A623", "kinora_black": "#333333"}}})",
         QColor::fromRgba(0xFF0B3C5D)},
    };
    for (const auto& palette : palettes) {
        // A new fixture for each palette, so no colour or session state carries over. TestBody is
        // pure virtual in the test base class and has to be defined before the object can be made.
        struct Screen : WorkoutSessionScreenTest {
            void TestBody() override {}
        } screen;
        if (palette.configuration != nullptr) {
            // Applied before the session is opened, so the screen is built with the host's
            // colours.
            screen.view.store().notifier(moduleKeysManagerProvider)
                .updateModuleKeys(parseModuleKeysMessage(palette.configuration));
            screen.view.settle();
        }
        screen.playFirstExercise();
        std::vector<std::pair<std::string, QColor>> colours;
        for (const char* label : {"workout-exercise-focus", "workout-exercise-move"}) {
            // The label is a compound item, and the colour belongs to the text inside it.
            auto* text = screen.find(label)->findChild<QQuickItem*>(QStringLiteral("icon-label-text"));
            colours.emplace_back(label, property(text, "color").value<QColor>());
        }
        // The dialog's message is read while it is open; it has to be closed again before the next
        // buttons can be tapped.
        screen.view.tap(screen.find("workout-exercise-back"));
        screen.view.settle();
        colours.emplace_back("leave-dialog-message", property(screen.find("leave-dialog-message"), "color").value<QColor>());
        screen.view.tap(screen.find("leave-dialog-stay"));
        screen.view.settle();
        screen.skipToComplete();
        colours.emplace_back("workout-complete-name", property(screen.find("workout-complete-name"), "color").value<QColor>());
        for (const auto& [label, colour] : colours) {
            // Compared as #AARRGGBB text, so the opacity counts as well and a failure prints both
            // colours.
            EXPECT_EQ(colour.name(QColor::HexArgb), palette.navy.name(QColor::HexArgb)) << palette.name << ": " << label;
        }
    }
}

TEST(WorkoutSessionScreenTime, TheTimeRowShowsWholeMinutes) {
    // Seconds are cut off and not rounded: 59 gives 0, 60 gives 1, and 1799 gives 29.
    const std::pair<std::int64_t, const char*> cases[] = {{1799, "29 min"}, {59, "0 min"}, {60, "1 min"}};
    for (const auto& [seconds, shown] : cases) {
        struct Screen : WorkoutSessionScreenTest {
            explicit Screen(std::int64_t s) : WorkoutSessionScreenTest(sampleWorkout(s)) {}
            void TestBody() override {}
        } screen(seconds);
        screen.playFirstExercise();
        screen.skipToComplete();
        const auto rows = screen.view.findAll(QStringLiteral("workout-complete-row"));
        ASSERT_FALSE(rows.empty());
        // The time is the first of the rows on the complete view.
        EXPECT_EQ(property(rows.front(), "value").toString(), QString::fromLatin1(shown)) << seconds;
    }
}

TEST(WorkoutSessionScreenUnavailable, WithoutAWorkoutShowsTheErrorViewWithAWayBack) {
    struct Screen : WorkoutSessionScreenTest {
        // With nullopt nothing is subscribed, and the overridden controller would hand out an
        // empty workout.
        Screen() : WorkoutSessionScreenTest(std::nullopt) {}
        void TestBody() override {}
    } screen;
    ASSERT_NE(screen.open(), nullptr);
    EXPECT_TRUE(screen.shows("error-screen"));
}

TEST_F(WorkoutSessionScreenTest, GoingInAndOutManyTimesLeavesNothingAlive) {
    for (int visit = 0; visit < 20; ++visit) {
        ASSERT_NE(open(), nullptr);
        // Even visits leave two seconds into x, after 5 + 5 seconds of lead-in; odd ones leave in
        // the middle of the five-second phase. Both ways of leaving have to clean up.
        view.advance(std::chrono::seconds(visit % 2 == 0 ? 12 : 3));  // in the exercise, or in the phase
        view.unload();
        view.settle();
        EXPECT_FALSE(view.store().exists(workoutSessionControllerProvider)) << visit;
        EXPECT_FALSE(view.store().exists(audioPlayerControllerProvider)) << visit;
        // The two keys are the lengths of the timers used on the way: 30 for x and 5 for the
        // lead-in views.
        EXPECT_FALSE(view.store().exists(timerControllerProvider(30))) << visit;
        EXPECT_FALSE(view.store().exists(timerControllerProvider(5))) << visit;
        EXPECT_FALSE(view.store().exists(videoPlayerNotifierProvider("https://media.test/x.mp4"))) << visit;
        EXPECT_EQ(audio->live(), 0) << visit;
        // A callback still waiting in the loop would run after its screen is gone.
        EXPECT_EQ(view.loop().pendingCount(), 0U) << "no tick or delay left, visit " << visit;
    }
    // Looks back over every player made in all the visits: each must have been told to dispose at
    // some point.
    const auto released = std::count_if(videos->made.begin(), videos->made.end(), [](const auto& player) {
        return std::ranges::find(player->calls, "dispose") != player->calls.end();
    });
    EXPECT_EQ(released, static_cast<long>(videos->made.size()));
    // None of the visits reached the complete view, so leaving early must not count as completing.
    EXPECT_EQ(view.store().read(usageDataManagerProvider).workoutsCompleted, 0);
}

}  // namespace
}  // namespace kinora::testing
