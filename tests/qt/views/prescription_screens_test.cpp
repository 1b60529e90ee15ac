/*
 * Runs the prescription list and the player opened from it against fakes for the repository,
 * sounds, videos and file cache, which share the store's loop and so follow the virtual time that
 * the tests advance. The base fixture starts the module, pushes the list's route and loads the
 * list screen alone; the derived one loads the root view, where a tap on a tile brings the player
 * onto the page stack. A test hands its segments to the backend before the view loads, then
 * compares what shows with the router's location, the store's values and the calls the fakes
 * recorded. Fades and slides have a clock of their own, so player tests also run animate after a
 * change of page.
 */
#include <QAccessible>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QTest>

#include "../../core/fakes/fake_audio_player.h"
#include "../../core/fakes/fake_exercises_repository.h"
#include "../../core/fakes/fake_video.h"
#include "common/timer/timer_controller.h"
#include "common/video/video_player_notifier.h"
#include "common/video/video_player_service.h"
#include "features/prescriptions/presentation/controllers/prescription_audio_settings_controller.h"
#include "features/prescriptions/presentation/controllers/prescription_categories_controller.h"
#include "features/workout/presentation/session/controllers/workout_audio_settings.h"
#include "navigation/router_provider.h"
#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"
#include "animation_clock.h"
#include "phone_sizes.h"
#include "view_harness.h"
#include "view_queries.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

// The video's address is built from the id just as cacheOf builds its keys, so an id from 1 to 19
// finds its clip in the cache and a higher one does not. The 60 seconds are what the countdown
// checks below reckon with. Without an image the tile shows its empty picture.
PrescribedExercise exercise(std::int64_t id, std::string name, std::string image = "") {
    return {.id = id,
            .name = std::move(name),
            .recommendedDuration = 60,
            .exerciseVideo = "https://media.test/" + std::to_string(id) + ".mp4",
            .exerciseImage = std::move(image),
            .exerciseAudioCue = "https://media.test/tips-" + std::to_string(id) + ".mp3",
            .exerciseAudioName = "https://media.test/name-" + std::to_string(id) + ".mp3",
            .exerciseCues = {{.id = 1, .exerciseId = id, .label = "Keep your back straight"},
                             {.id = 2, .exerciseId = id, .label = "Breathe out as you rise"}}};
}

// An empty exercise list is a valid segment: the screen is expected to receive it and make no
// section of it.
BodySegmentExercise segment(std::int64_t id, std::string label, std::vector<PrescribedExercise> exercises) {
    return {.bodySegmentId = id, .status = "RED", .label = std::move(label), .prescribedExecises = std::move(exercises)};
}

/// The prescription screens in a started module whose prescriptions backend is a fake answering
/// after one virtual second; sounds and videos go to recording fakes, every video is cached.
class PrescriptionScreens : public ::testing::Test {
protected:
    // The body runs after the harness and its overrides are set up as members. The keys come first
    // and are settled before the route is pushed, so that the list opens in a module that has
    // started.
    PrescriptionScreens() {
        ModuleKeysUpdate update;
        update.apiKey = "key";
        update.userId = "u-1";
        update.startingPage = "directory";
        view.store().notifier(moduleKeysManagerProvider).updateModuleKeys(update);
        view.settle();
        router()->push("/prescriptions");
        view.settle();
        // These reads are made for their side effect: the overrides run and fill backend, audio
        // and videos. Without them a test that sets backend->segments before loading a view would
        // go through a null pointer.
        view.store().read(exercisesRepositoryProvider);
        view.store().read(audioPlayerFactoryProvider);
        view.store().read(videoServiceProvider);
    }

    std::shared_ptr<Router> router() { return view.store().read(routerProvider); }
    QQuickItem* showList(std::vector<BodySegmentExercise> segments) {
        // A new screen after the last one has gone loads afresh.
        view.unload();
        view.settle();
        // The new answer has to be in place before the load, since the screen asks for its
        // segments as it comes up.
        backend->segments = std::move(segments);
        QQuickItem* screen = view.load(QStringLiteral("import Kinora\nPrescriptionCategoriesScreen {}"));
        // The fake answers after one second, so two seconds take the screen past its loading
        // state.
        view.advance(2s);
        return screen;
    }
    std::vector<QQuickItem*> shown(const char* objectName) { return shownItems(view, objectName); }
    std::vector<QString> sectionLabels() {
        std::vector<QString> labels;
        for (QQuickItem* label : shown("prescription-section-label")) {
            labels.push_back(textOf(label));
        }
        return labels;
    }
    /// The tile showing `name` in the section at `section`.
    QQuickItem* tile(std::size_t section, const QString& name) {
        // The index counts the sections that show, not the backend's segments: with Neck, an empty
        // Core and Hips, Hips is section 1. An index past the end or an unknown name gives null.
        const auto sections = shown("prescription-section");
        if (section >= sections.size()) {
            return nullptr;
        }
        // One exercise may be prescribed for two segments, so the name alone does not tell its
        // tiles apart; the tile must also lie within the wanted section.
        for (QQuickItem* candidate : shown("exercise-item-tile")) {
            if (sections[section]->isAncestorOf(candidate) && property(candidate, "text") == name) {
                scrollTo(candidate);
                return candidate;
            }
        }
        return nullptr;
    }
    /// Scrolls the list so that `item` shows whole.
    void scrollTo(QQuickItem* item) {
        QQuickItem* scroller = view.find(QStringLiteral("prescriptions-scroll"));
        auto* content = scroller->property("contentItem").value<QQuickItem*>();
        // Mapping to the content item rather than to the scroller gives a position that scrolling
        // does not change, so it can be compared with contentY.
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal bottom = top + item->height();
        const qreal contentY = scroller->property("contentY").toReal();
        // For a scroller 600 high at contentY 0, an item from 580 to 700 ends below the view;
        // contentY becomes 700 - 600 = 100 and the item's lower edge meets the view's. An item
        // that already shows whole is left where it is.
        if (bottom > contentY + scroller->height() || top < contentY) {
            scroller->setProperty("contentY", bottom - scroller->height());
            view.settle();
        }
    }
    std::int64_t exercisesViewed() { return view.store().read(usageDataManagerProvider).exercisesViewed; }

    // This and the next two are filled by the overrides below when their providers are read, and
    // are null until then.
    std::shared_ptr<fakes::FakeExercisesRepository> backend;
    std::shared_ptr<fakes::FakeAudioPlayers> audio;
    std::shared_ptr<fakes::FakePlayers> videos;
    // Each fake goes to the store under its interface, while the fixture keeps a pointer of the
    // fake's own type. Through that pointer the tests set answers and read records that the
    // interface does not offer.
    ViewHarness view{{
        exercisesRepositoryProvider.overrideWith([this](Ref& ref) {
            backend = std::make_shared<fakes::FakeExercisesRepository>(ref.loop());
            return std::static_pointer_cast<IExercisesRepository>(backend);
        }),
        audioPlayerFactoryProvider.overrideWith([this](Ref& ref) {
            audio = std::make_shared<fakes::FakeAudioPlayers>(ref.loop());
            return std::static_pointer_cast<AudioPlayerFactory>(audio);
        }),
        audioSessionProvider.overrideWithValue(std::make_shared<fakes::FakeAudioSession>()),
        fileCacheProvider.overrideWith([this](Ref& ref) { return std::static_pointer_cast<FileCache>(cacheOf(ref)); }),
        videoServiceProvider.overrideWith([this](Ref& ref) {
            videos = std::make_shared<fakes::FakePlayers>(ref.loop());
            return std::static_pointer_cast<VideoPlayerService>(
                std::make_shared<CachedVideoPlayerService>(cacheOf(ref), videos, VideoPlayerOptions{}));
        }),
    }};
    std::shared_ptr<fakes::FakeCache> cache;

    /// The one media cache, holding the videos of exercises 1 to 19.
    std::shared_ptr<fakes::FakeCache> cacheOf(Ref& ref) {
        // The file cache and the video service both ask here, in whichever order their providers
        // are read. The first call builds the cache and later ones return the same object, so both
        // see one set of files.
        if (!cache) {
            cache = std::make_shared<fakes::FakeCache>(ref.loop());
            for (int id = 1; id < 20; ++id) {
                const std::string url = "https://media.test/" + std::to_string(id) + ".mp4";
                // The path is the prefix followed by the entire address; videoCalls matches a
                // player's source against the same form, so the two must change together.
                cache->files[url] = "/cache/" + url;
            }
        }
        return cache;
    }
};

// The shadow depends on the sections that show, not on the segments received: the first case has
// three segments but only two sections and gets none. The labels are expected in capitals though
// the backend sends them in mixed case.
TEST_F(PrescriptionScreens, SectionsFollowTheNonEmptySegmentsAndTheBarCastsItsShadowFromThreeOn) {
    const struct {
        const char* name;
        std::vector<BodySegmentExercise> segments;
        std::vector<QString> labels;
        bool shadow;
    } cases[] = {
        {"three segments, one empty",
         {segment(1, "Neck", {exercise(1, "Chin Tuck")}), segment(2, "Core", {}),
          segment(3, "Hips", {exercise(2, "Bridge")})},
         {"NECK", "HIPS"},
         false},
        {"three segments with exercises",
         {segment(1, "Neck", {exercise(1, "Chin Tuck")}), segment(2, "Core", {exercise(3, "Plank")}),
          segment(3, "Hips", {exercise(2, "Bridge")})},
         {"NECK", "CORE", "HIPS"},
         true},
    };
    for (const auto& c : cases) {
        ASSERT_NE(showList(c.segments), nullptr);
        EXPECT_EQ(sectionLabels(), c.labels) << c.name;
        EXPECT_TRUE(shown("empty-prescriptions").empty()) << c.name;
        EXPECT_EQ(property(view.find(QStringLiteral("powered-by-bottom")), "shadow").toBool(), c.shadow) << c.name;
    }
}

TEST_F(PrescriptionScreens, AListOfThousandsOfSegmentsMakesSectionsOnlyForWhatIsInView) {
    std::vector<BodySegmentExercise> segments;
    for (std::int64_t id = 1; id <= 3000; ++id) {
        // The remainder keeps the exercise ids within the 1 to 19 that the cache holds: segment 18
        // gets exercise 19, segment 19 starts over with exercise 1.
        segments.push_back(segment(id, "Segment " + std::to_string(id), {exercise(id % 19 + 1, "Move")}));
    }
    ASSERT_NE(showList(std::move(segments)), nullptr);
    const std::vector<QString> labels = sectionLabels();
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), QStringLiteral("SEGMENT 1"));
    // The bounds admit 2 to 14 sections, so the list may make a few beyond the edge of the view,
    // while a section for each of the 3000 segments would fail.
    const auto made = view.findAll(QStringLiteral("prescription-section")).size();
    EXPECT_GT(made, 1u);
    EXPECT_LT(made, 15u);
}

TEST_F(PrescriptionScreens, LoadsFirstThenSaysSoWhenNothingIsPrescribed) {
    backend->segments = {segment(2, "Core", {})};
    // Loaded directly, because showList lets two seconds pass and the loading state would be over
    // before it could be seen.
    ASSERT_NE(view.load(QStringLiteral("import Kinora\nPrescriptionCategoriesScreen {}")), nullptr);
    EXPECT_FALSE(shown("prescription-categories-loading").empty());
    EXPECT_FALSE(property(view.find(QStringLiteral("powered-by-bottom")), "shadow").toBool());
    view.advance(2s);

    // The backend did send a segment, but one without exercises: that counts as nothing
    // prescribed, the same as no segment at all.
    EXPECT_TRUE(shown("prescription-section").empty());
    EXPECT_EQ(textOf(view.find(QStringLiteral("empty-prescriptions-title"))),
              QStringLiteral("You don\u2019t have any prescriptions\u2026 yet!"));
}

TEST_F(PrescriptionScreens, EachTileSelectsItsOwnSegmentAndEveryTapCounts) {
    // An empty label, a tile without a picture, and one exercise prescribed for two segments.
    ASSERT_NE(showList({segment(4, "", {exercise(7, "Chin Tuck")}),
                        segment(5, "Upper Back", {exercise(9, "Cat-Cow", "http://media/cat-cow.jpg")}),
                        segment(6, "Lower Back", {exercise(9, "Cat-Cow", "http://media/cat-cow.jpg")})}),
              nullptr);
    // An empty label still gets its section, so the indexes below run from 0 to 2 over all three
    // segments.
    EXPECT_EQ(sectionLabels(), (std::vector<QString>{"", "UPPER BACK", "LOWER BACK"}));
    ASSERT_NE(tile(0, "Chin Tuck"), nullptr);
    EXPECT_EQ(tile(0, "Chin Tuck")->findChild<QQuickItem*>(QStringLiteral("empty-image"))->isVisible(), true);

    const struct {
        std::size_t section;
        const char* name;
        // The segment's id, then the exercise's. Both Cat-Cow tiles carry exercise 9, so only the
        // 5 or the 6 tells which one was tapped.
        std::pair<std::int64_t, std::int64_t> selected;
    } taps[] = {{0, "Chin Tuck", {4, 7}}, {2, "Cat-Cow", {6, 9}}, {1, "Cat-Cow", {5, 9}}, {1, "Cat-Cow", {5, 9}}};
    std::int64_t viewed = 0;
    for (const auto& t : taps) {
        view.tap(tile(t.section, QLatin1String(t.name)));
        view.settle();
        const auto selection = view.store().read(selectedPrescribedExerciseIndexProvider);
        EXPECT_EQ(selection.first, t.selected.first) << t.name;
        EXPECT_EQ(selection.second, t.selected.second) << t.name;
        EXPECT_EQ(router()->currentLocation(), "/prescription");
        // The last row repeats the one before it: opening the same exercise again counts as
        // another view, and the four taps end at 4.
        EXPECT_EQ(exercisesViewed(), ++viewed);
        router()->pop();
        view.settle();
        EXPECT_EQ(router()->currentLocation(), "/prescriptions");
    }
}


/// The player above the list in the module's root view, opened by a tap on a tile. The views'
/// fades run on a virtual clock too.
class PrescriptionPlayerScreens : public PrescriptionScreens {
protected:
    // Loads the root view, where showList loads the list screen alone; the route pushed by the
    // base fixture makes it open on the list. It does not unload an earlier view, so a test that
    // calls it repeatedly has to do that itself.
    void openList(std::vector<BodySegmentExercise> segments) {
        backend->segments = std::move(segments);
        ASSERT_NE(view.load(QStringLiteral("import Kinora\nMyApp {}")), nullptr);
        view.advance(2s);
        animate();
    }
    // Returns once the page has slid in and the exercise shows. A failed assertion leaves only
    // this helper, not the test that called it.
    void openPlayer(std::size_t section, const char* name) {
        QQuickItem* target = tile(section, QLatin1String(name));
        ASSERT_NE(target, nullptr) << name;
        view.tap(target);
        view.settle();
        animate();
        ASSERT_NE(info(), nullptr);
    }
    void tapOn(const char* objectName) {
        QQuickItem* target = shownOne(objectName);
        ASSERT_NE(target, nullptr) << objectName;
        view.tap(target);
        view.settle();
        animate();
    }
    /// Lets the fades and the page stack's slide end.
    void animate() {
        // The views' clock does not move by itself, so the fades end only because it is pushed on
        // here.
        clock.advance(600ms);
        // The page stack has to exist by now, so the root view must be loaded before this is
        // called.
        QObject* stack = view.find(QStringLiteral("page-stack"));
        // The condition both drives and tests the slide: each poll moves the virtual clock on by
        // 16 ms, then looks whether the stack is still busy. The limit of 5000 is in real
        // milliseconds and only bounds a slide that never ends.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            clock.advance(16ms);
            return !stack->property("busy").toBool();
        }, 5000));
        // A popped page is deleted later; its end is what stops the player.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The deleted page may have let go of providers; settling lets the store act on that
        // before the test looks.
        view.settle();
    }
    // Takes the last of several matches and gives null when none shows, so the tests also use it
    // to prove that an item is absent.
    QQuickItem* shownOne(const char* objectName) {
        const auto items = shown(objectName);
        return items.empty() ? nullptr : items.back();
    }
    QQuickItem* info() { return shownOne("prescribed-exercise-info"); }
    bool playing() { return property(info(), "playing").toBool(); }
    QString timeLeft() { return property(view.find(QStringLiteral("info-countdown")), "timeLeft").toString(); }
    std::size_t sounds(const std::string& of) { return audio->plays(of).size(); }
    /// What the video of `url` was asked to do since the last call.
    std::vector<std::string> videoCalls(const std::string& url) {
        // More than one player may have been made for a clip, so their calls are joined in the
        // order the players were made. Reading empties the records: a test can call this once and
        // drop the result to ignore all that came before.
        std::vector<std::string> calls;
        for (const auto& player : videos->made) {
            if (player->source() == "/cache/" + url) {
                calls.insert(calls.end(), player->calls.begin(), player->calls.end());
                player->calls.clear();
            }
        }
        return calls;
    }

    // Moves the fades and slides only. Ticks, loading and sounds follow view.advance, so a step in
    // one clock leaves the other where it was.
    AnimationClock clock;
};

TEST_F(PrescriptionPlayerScreens, AboveTheSheetThePlayerShowsAndTellsHowMuchOfTheListIsReadyOffline) {
    openList({segment(1, "Neck", {exercise(1, "Chin Tuck"), exercise(2, "Neck Roll")})});
    openPlayer(0, "Chin Tuck");
    QQuickItem* bar = shownOne("info-offline");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(property(bar, "Accessible.name").toString(), QStringLiteral("Getting ready offline · 0 of 2"))
        << "the clips are still to come";
    EXPECT_EQ(property(bar, "Accessible.role").toInt(), static_cast<int>(QAccessible::ProgressBar));
    view.advance(500ms);  // two clips at a time, 500 ms each
    // The videos are in the cache from the start, which leaves each exercise its two sounds, the
    // name and the tips. The first pair is in after 500 ms and makes 1 of 2; the second pair
    // completes the list at 1000 ms.
    EXPECT_EQ(property(bar, "Accessible.name").toString(), QStringLiteral("Getting ready offline · 1 of 2"));
    view.advance(500ms);
    EXPECT_EQ(property(bar, "Accessible.name").toString(), QStringLiteral("Ready offline"));
    const QQuickItem* sheet = shownOne("prescribed-exercise-sheet");
    EXPECT_LE(bar->mapToScene({0, bar->height()}).y(), sheet->mapToScene({0, 0}).y()) << "clear of the sheet";
}

// The player covers the window with colour of its own, so the root view's background is left
// undrawn under it (a player redraws the window at every video frame); it is drawn again while
// pages slide and under the list.
TEST_F(PrescriptionPlayerScreens, TheRootViewsBackgroundIsLeftUndrawnOnlyUnderThePlayerWhichCoversTheWindow) {
    openList({segment(1, "Neck", {exercise(1, "Chin Tuck")})});
    QQuickItem* background = view.find(QStringLiteral("root-background"));
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->isVisible()) << "under the list";

    // Tapped here and not through openPlayer, which would run the slide to its end. With the
    // animation clock standing still the stack stays busy, and the moment in between can be
    // checked.
    view.tap(tile(0, QStringLiteral("Chin Tuck")));
    view.settle();
    ASSERT_TRUE(view.find(QStringLiteral("page-stack"))->property("busy").toBool());
    EXPECT_TRUE(background->isVisible()) << "while the player slides in";
    animate();
    ASSERT_NE(info(), nullptr);
    EXPECT_FALSE(background->isVisible()) << "under the player";
    // Leaving the background out is only right if the player itself leaves no gap, so the pixels
    // are checked beside the flag.
    EXPECT_EQ(pixelsShowingThrough(view), 0) << "the player covers the window itself";

    router()->pop();
    animate();
    EXPECT_TRUE(background->isVisible()) << "under the list again";
}

TEST_F(PrescriptionPlayerScreens, InstructionsHoldTheCountdownAndTheCuesWhileTheVideoPlaysOn) {
    openList({segment(1, "Neck", {exercise(1, "Chin Tuck"), exercise(2, "Neck Roll")})});
    // Set before the player opens, so that the video made for it has this size; the frame must
    // then show it at 360 / 640 = 0.5625.
    videos->videoWidth = 360;
    videos->videoHeight = 640;
    openPlayer(0, "Chin Tuck");
    // Ten of the exercise's 60 seconds, which leaves 0:50.
    view.advance(10s);
    EXPECT_EQ(timeLeft(), QStringLiteral("0:50"));
    EXPECT_TRUE(shownOne("player-instructions") == nullptr);
    // The video in the workout player's frame, at its own ratio.
    QQuickItem* frame = shownOne("exercise-video-frame");
    QQuickItem* video = shownOne("cached-video-player-video");
    ASSERT_TRUE(frame != nullptr && video != nullptr && frame->isAncestorOf(video));
    EXPECT_NEAR(video->width() / video->height(), 360.0 / 640.0, 0.01);
    EXPECT_DOUBLE_EQ(video->mapToItem(frame, QPointF(0, 0)).x(), 8);
    EXPECT_DOUBLE_EQ(property(frame, "radius").toDouble(), 20);
    const double countdownHeight = view.find(QStringLiteral("info-countdown"))->height();
    ASSERT_GT(countdownHeight, 0);
    // Drops the calls made while the player started, so that the check further down sees only what
    // showing the instructions causes.
    videoCalls("https://media.test/1.mp4");

    tapOn("info-instructions-button");
    ASSERT_NE(shownOne("player-instructions"), nullptr);
    EXPECT_EQ(property(shownOne("player-instructions"), "texts").toStringList(),
              (QStringList{"Keep your back straight", "Breathe out as you rise"}));
    EXPECT_EQ(shownOne("info-controls"), nullptr) << "the instructions take the controls' place";
    QQuickItem* countdown = view.find(QStringLiteral("info-countdown"));
    EXPECT_EQ(countdown->height(), countdownHeight) << "its gap stays";
    EXPECT_FALSE(countdown->findChild<QQuickItem*>(QStringLiteral("timer-text"))->isVisible()) << "with nothing in it";
    // Were the countdown running on, these 30 seconds would take it from 0:50 to 0:20, past the
    // half of 60, and the cue would have sounded.
    view.advance(30s);
    EXPECT_EQ(timeLeft(), QStringLiteral("0:50"));
    EXPECT_EQ(sounds("half-way"), 0U) << "no cue while the instructions show";
    EXPECT_TRUE(videoCalls("https://media.test/1.mp4").empty()) << "the video is neither paused nor rewound";

    tapOn("info-instructions-button");
    EXPECT_NE(shownOne("info-controls"), nullptr);
    // From 0:50, 21 seconds lead to 0:29, one second past the half: the cue that was held back has
    // now sounded, and just once.
    view.advance(21s);
    EXPECT_EQ(timeLeft(), QStringLiteral("0:29"));
    EXPECT_EQ(sounds("half-way"), 1U);
}

TEST_F(PrescriptionPlayerScreens, OnEveryPhoneTheControlsAndTheInstructionsShowWholeBetweenTheVideoAndTheFooter) {
    for (const QSize size : kPhoneSizes) {
        // Resized before the list and the player are loaded, so both are laid out for this size
        // from the start.
        view.resize(size);
        openList({segment(1, "Neck", {exercise(1, "Chin Tuck"), exercise(2, "Neck Roll")})});
        openPlayer(0, "Chin Tuck");
        const QRectF footer = windowRect(shownOne("powered-by-bottom"));
        EXPECT_DOUBLE_EQ(footer.bottom(), size.height()) << sizeName(size);
        const QRectF card = windowRect(shownOne("info-exercise-card"));
        const QRectF video = windowRect(shownOne("info-video"));
        const QRectF controls = windowRect(shownOne("info-controls"));
        EXPECT_GE(video.top(), card.bottom()) << sizeName(size);
        EXPECT_GT(video.height(), size.height() / 5) << sizeName(size) << ": the video keeps a useful size";
        EXPECT_GE(controls.top(), video.bottom()) << sizeName(size);
        EXPECT_LE(controls.bottom(), footer.top()) << sizeName(size);

        tapOn("info-instructions-button");
        const QRectF instructions = windowRect(shownOne("player-instructions"));
        // The instructions are measured against the card, not the video: they need only fit
        // between the card and the footer.
        EXPECT_GE(instructions.top(), card.bottom()) << sizeName(size);
        EXPECT_LE(instructions.bottom(), footer.top()) << sizeName(size);
        // The pop puts the router back on the list, where the next round's openList has to begin;
        // the unload then removes the view made for the old size.
        router()->pop();
        animate();
        view.unload();
    }
}

TEST_F(PrescriptionPlayerScreens, TheSoundDialogPausesAndOnlyConfirmOrClosingResumes) {
    const struct {
        const char* name;
        bool pausedBefore;
        // The item tapped to leave the dialog. The footer belongs to the page and not to the
        // dialog, so a tap on it serves as the tap outside.
        const char* leaveBy;
        bool playingAfter;
    } cases[] = {
        {"confirm resumes", false, "audio-settings-confirm", true},
        {"close resumes what was playing", false, "audio-settings-dialog-close", true},
        {"a tap outside leaves it paused", false, "powered-by-bottom", false},
        {"close leaves a paused exercise paused", true, "audio-settings-dialog-close", false},
        {"confirm resumes a paused exercise", true, "audio-settings-confirm", true},
    };
    openList({segment(1, "Neck", {exercise(1, "Chin Tuck")})});
    for (const auto& c : cases) {
        openPlayer(0, "Chin Tuck");
        // An exercise does not count as playing until its first tick, so the check that follows
        // needs more than a second to have passed.
        view.advance(2s);
        ASSERT_TRUE(playing()) << c.name;
        if (c.pausedBefore) {
            tapOn("video-play-pause-button");
            ASSERT_FALSE(playing()) << c.name;
        }
        tapOn("info-sound-button");
        ASSERT_NE(shownOne("audio-settings-dialog"), nullptr) << c.name;
        EXPECT_FALSE(playing()) << c.name;

        tapOn(c.leaveBy);
        EXPECT_EQ(shownOne("audio-settings-dialog"), nullptr) << c.name;
        EXPECT_EQ(playing(), c.playingAfter) << c.name;
        // Each case opens the player anew, so the paused state that one case leaves behind does
        // not reach the next.
        router()->pop();
        view.settle();
        animate();
    }
}

// The dialog brings Quick Controls: a player that never opens it does not build it.
TEST_F(PrescriptionPlayerScreens, TheSoundDialogIsBuiltWhenItFirstOpens) {
    openList({segment(1, "Neck", {exercise(1, "Chin Tuck")})});
    openPlayer(0, "Chin Tuck");
    // Long enough for the exercise to be well under way: neither loading nor playing may build the
    // dialog, only the tap below.
    view.advance(5s);
    // Not yet open, it would not be in the window's items: look among the screen's objects.
    EXPECT_EQ(shownOne("prescription-overview-screen")->findChild<QObject*>(QStringLiteral("audio-settings-dialog")),
              nullptr);
    tapOn("info-sound-button");
    EXPECT_NE(shownOne("audio-settings-dialog"), nullptr);
}

TEST_F(PrescriptionPlayerScreens, TheSoundDialogTogglesThePrescriptionPlayersOwnChoices) {
    openList({segment(1, "Neck", {exercise(1, "Chin Tuck")})});
    openPlayer(0, "Chin Tuck");
    tapOn("info-sound-button");
    // The checkbox has the same name in each row, so it is looked up within its own row and tapped
    // directly instead of through tapOn.
    view.tap(shownOne("audio-settings-timing")->findChild<QQuickItem*>(QStringLiteral("circle-checkbox")));
    view.settle();
    EXPECT_FALSE(property(shownOne("audio-settings-timing"), "value").toBool());
    EXPECT_EQ(view.store().read(prescriptionAudioSettingsControllerProvider),
              (AudioSettings{.audioName = true, .timingCues = false, .formTips = true}));
    // The two players keep settings of the same type in separate providers. The default value here
    // shows that the toggle did not reach the other one.
    EXPECT_EQ(view.store().read(audioSettingsControllerProvider), AudioSettings{}) << "the workout player keeps its own";
}

TEST_F(PrescriptionPlayerScreens, TheSoundDialogBelongsToTheScreenAndConfirmsInNavy) {
    ModuleKeysUpdate hostPalette;
    hostPalette.apiKey = "key";
    hostPalette.userId = "u-1";
    hostPalette.startingPage = "directory";
    // Navy and the prescriptions colour are given values that differ, so the colour of the button
    // tells which of the two it took.
    hostPalette.colorTheme = std::map<std::string, nlohmann::ordered_json>{{"kinora_navy", "#0B3D2E"},
                                                                          {"prescriptions", "#8A1538"}};
    view.store().notifier(moduleKeysManagerProvider).updateModuleKeys(hostPalette);
    view.settle();
    // The same order as in the fixture's constructor: the keys are updated and settled, then the
    // list's route is pushed.
    router()->push("/prescriptions");
    view.settle();
    openList({segment(1, "Neck", {exercise(1, "Chin Tuck"), exercise(2, "Neck Roll")})});
    openPlayer(0, "Chin Tuck");

    // In the exercise's first second nothing plays yet: the dialog opens and the exercise runs on.
    ASSERT_FALSE(playing());
    tapOn("info-sound-button");
    ASSERT_NE(shownOne("audio-settings-dialog"), nullptr);
    // The value is written as alpha, red, green and blue: FF for opaque, then the 0B3D2E that the
    // host palette gave for navy.
    EXPECT_EQ(property(shownOne("audio-settings-confirm"), "color").value<QColor>(), QColor::fromRgba(0xFF0B3D2E))
        << "navy, not the prescriptions colour";

    // One second more than the exercise lasts. The preview of the second exercise can only come up
    // if opening the dialog did not stop the countdown.
    view.advance(61s);
    animate();
    ASSERT_NE(shownOne("prescribed-exercise-preview"), nullptr);
    EXPECT_NE(shownOne("audio-settings-dialog"), nullptr) << "still open over the preview";
    tapOn("audio-settings-confirm");
    EXPECT_EQ(shownOne("audio-settings-dialog"), nullptr);
    // A preview left alone gives way to its exercise within 5 seconds, as the next test shows.
    // After 10 it is still there, so it is being held.
    view.advance(10s);
    animate();
    EXPECT_NE(shownOne("prescribed-exercise-preview"), nullptr) << "CONFIRM toggled the preview: it holds";
}

TEST_F(PrescriptionPlayerScreens, AfterTheLastExerciseThePreviewShowsTheFirstAsTheNextPrescription) {
    openList({segment(1, "Neck", {exercise(1, "Chin Tuck")}), segment(2, "Hips", {exercise(2, "Bridge")})});
    // Bridge is the last exercise of the last segment, so going on from it has to wrap round to
    // the first segment.
    openPlayer(1, "Bridge");
    tapOn("video-next-button");
    ASSERT_NE(shownOne("prescribed-exercise-preview"), nullptr);
    EXPECT_EQ(textOf(shownOne("preview-next-prescription")), QStringLiteral("NEXT PRESCRIPTION"));
    EXPECT_EQ(textOf(shownOne("preview-exercise-name")), QStringLiteral("Chin Tuck"));
    // No tap is needed: the preview runs out by itself and its exercise takes over.
    view.advance(5s);
    animate();
    ASSERT_NE(info(), nullptr);
    EXPECT_EQ(textOf(shownOne("info-exercise-name")), QStringLiteral("Chin Tuck"));
}

TEST_F(PrescriptionPlayerScreens, GoingInAndOutManyTimesLeavesNothingAliveThatNothingShows) {
    openList({segment(1, "Neck", {exercise(1, "Chin Tuck"), exercise(2, "Neck Roll")})});
    // Counted with the list open and before any player has been shown; each visit has to bring the
    // store back to this number.
    const std::size_t listOnly = view.store().holderCount(Lifetime::autoDispose);
    const char* const ways[] = {"info-instructions-button", "info-sound-button", "video-next-button",
                                "video-play-pause-button"};
    for (int visit = 0; visit < 8; ++visit) {
        // Eight visits go through the four ways twice and alternate the exercises, so visits 0 and
        // 4 both open Chin Tuck and tap the instructions button.
        openPlayer(0, visit % 2 == 0 ? "Chin Tuck" : "Neck Roll");
        view.advance(3s);
        tapOn(ways[visit % 4]);
        view.advance(2s);
        router()->pop();
        view.settle();
        animate();
        view.advance(1s);  // the discards that the page's end posted
        EXPECT_EQ(view.store().holderCount(Lifetime::autoDispose), listOnly) << "visit " << visit;
        // The sound players have to go with the page too, not only the store's holders.
        EXPECT_EQ(audio->live(), 0) << "visit " << visit;
    }
    const auto calls = audio->calls.size();
    // Twice the length of an exercise: a timer left running would have reached its cues by now and
    // added to the recorded calls.
    view.advance(2min);
    EXPECT_EQ(audio->calls.size(), calls) << "no cue after leaving";
    for (const auto& player : videos->made) {
        // Disposal must be the last thing asked of each video player. One that recorded no call
        // compares as an empty string and fails as well.
        EXPECT_EQ(player->calls.empty() ? "" : player->calls.back(), "dispose") << player->source();
    }
}

TEST_F(PrescriptionPlayerScreens, EveryControlHasAnAccessibleName) {
    openList({segment(1, "Neck", {exercise(1, "Chin Tuck"), exercise(2, "Neck Roll")})});
    const auto expectAllNamed = [this](const char* where) {
        // The search starts at the window's content item and not at the loaded root, so that a
        // dialog laid over the page is included.
        QStringList unnamed = unnamedControls(view.window().contentItem());
        // The dialog frame's two tap catchers (beside and under its card) are no controls.
        unnamed.removeAll(QStringLiteral("audio-settings-dialog-backdrop"));
        unnamed.removeAll(QStringLiteral("QQuickMouseArea"));
        EXPECT_TRUE(unnamed.isEmpty()) << where << ": " << unnamed.join(QStringLiteral(", ")).toStdString();
    };
    // Only what is in the window at the time can be searched, so the check is repeated in each
    // state: list, exercise, dialog and preview.
    expectAllNamed("list");
    openPlayer(0, "Chin Tuck");
    view.advance(2s);
    expectAllNamed("exercise");
    tapOn("info-sound-button");
    expectAllNamed("audio settings");
    // The dialog is closed first, since while it is open it lies over the button that the next tap
    // needs.
    tapOn("audio-settings-confirm");
    tapOn("video-next-button");
    ASSERT_NE(shownOne("prescribed-exercise-preview"), nullptr);
    expectAllNamed("preview");
}

}  // namespace
}  // namespace kinora::testing
