// Every main screen and dialog at the phone sizes with the host's body, title and label styles
// at their default sizes and enlarged: no text is cut and no two texts overlap. In the
// pseudo-locale (every text longer and accented) the same holds, and no text of the module shows
// in plain English.

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../core/fakes/fake_assessments_repository.h"
#include "../../core/fakes/fake_audio_player.h"
#include "../../core/fakes/fake_exercises_repository.h"
#include "../../core/fakes/fake_health_score_repository.h"
#include "../../core/fakes/fake_video.h"
#include "../../core/fakes/fake_workout_repository.h"
#include "common/video/video_player_service.h"
#include "core/record/json_write.h"
#include "features/assessments/presentation/controllers/assessment_confirm_controller.h"
#include "navigation/router_provider.h"
#include "persistence/module_keys_manager.h"
#include "ports/port_providers.h"
#include "animation_clock.h"
#include "phone_sizes.h"
#include "text_fit.h"
#include "view_harness.h"
#include "view_queries.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

/// The host's text styles with body, title and label styles `scale` times their default size.
nlohmann::ordered_json scaledTextStyles(double scale) {
    const struct {
        const char* key;
        int size;
        int weight;
    } styles[] = {{"title_large", 16, 700}, {"title_medium", 16, 600}, {"title_small", 14, 800},
                  {"body_large", 14, 400},  {"body_medium", 12, 400},  {"body_small", 10, 400},
                  {"label_large", 12, 600}, {"label_medium", 12, 400}, {"label_small", 11, 600}};
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // Only sizes scale, weights stay. Halves round away from zero: label_small at 1.5 is 16.5 and
    // becomes 17, while body_small becomes 15.
    for (const auto& style : styles) {
        json[style.key] = {{"font", "Montserrat"},
                           {"size", static_cast<int>(std::lround(style.size * scale))},
                           {"weight", style.weight}};
    }
    return json;
}

// The video address is built from the id, and the fake cache in Module holds addresses for ids 1
// and 2 only. An exercise with another id needs an entry there too if its video is to come from
// the cache.
PrescribedExercise prescribed(std::int64_t id, std::string name) {
    return {.id = id,
            .name = std::move(name),
            .recommendedDuration = 60,
            .exerciseVideo = "https://media.test/" + std::to_string(id) + ".mp4",
            .exerciseCues = {{.id = 1, .exerciseId = id, .label = "Keep your back straight and your chin tucked"},
                             {.id = 2, .exerciseId = id, .label = "Breathe out as you rise"}}};
}

// Workout exercises share the one cached video, and each is timed at 30 seconds, so the workout
// can advance without a tap; playToTheEnd relies on that.
WorkoutExercise workoutExercise(const std::string& name) {
    WorkoutExercise entry;
    entry.exerciseData.name = name;
    entry.exerciseData.exerciseVideoUrl = "https://media.test/1.mp4";
    entry.exerciseData.exerciseCues = {ExerciseCue{.label = "Keep your back straight"}};
    entry.duration = 30;
    entry.isTimed = true;
    return entry;
}

// One block of two timed exercises done twice, which makes 2 x 2 x 30 = 120 seconds of exercise.
// Keep playToTheEnd's limit above the total when adding exercises or repetitions.
Workout generatedWorkout() {
    Workout workout;
    auto& body = workout.workoutTemplateBody;
    body.workoutName = "Lower Body Strength";
    body.workoutDuration = 1200;
    body.workoutModality = "Strength";
    body.workoutAreaOfBody = "Lower Body";
    body.workoutDescription = "A short circuit for the legs and hips.";
    body.workoutBlocks = {WorkoutBlock{.workoutExercises = {workoutExercise("Goblet Squat"), workoutExercise("Reverse Lunge")},
                                       .blockName = "Main circuit",
                                       .numberOfRepetitions = 2}};
    return workout;
}

/// Every text in `json` (lower case, line by line) into `texts`.
void collectTexts(const nlohmann::ordered_json& json, QSet<QString>& texts) {
    if (json.is_string()) {
        // plainEnglishTexts compares trimmed, lower-case lines, so the backend's texts are stored
        // in the same form. A text of two lines becomes two entries.
        for (const QString& line : QString::fromStdString(json.get<std::string>()).split(QLatin1Char('\n'))) {
            texts.insert(line.trimmed().toLower());
        }
    }
    for (const auto& element : json) {
        // Iterating over a plain JSON value yields that value itself once, so without this test a
        // string or number would recurse into itself forever. For objects the loop visits the
        // values, so key names never enter the set.
        if (json.is_structured()) {
            collectTexts(element, texts);
        }
    }
}

/// The shown texts that read as plain English: neither in the pseudo-locale (bracketed and
/// padded with "·") nor the backend's `content`. A line without two letters in a row (a number,
/// a time) reads as nothing.
QStringList plainEnglishTexts(QQuickItem* root, const QSet<QString>& content) {
    // Tags are removed first, since the letters in something like <br> would otherwise read as an
    // English word.
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2}"));
    QStringList plain;
    for (QQuickItem* item : shownTexts(root)) {
        for (QString line : textOf(item).remove(markup).split(QLatin1Char('\n'))) {
            line = line.trimmed();
            // The verdict falls on single lines, so a text of several lines needs the closing mark
            // on each one. Accented letters do not match the word pattern; "1:30" or "5 m" has no
            // two plain letters together and passes, while "20 min" is reported unless it is
            // marked or in `content`.
            if (!line.contains(QStringLiteral("·]")) && line.contains(word) && !content.contains(line.toLower())) {
                plain << item->objectName() + QStringLiteral(": ") + line;
            }
        }
    }
    return plain;
}

/// The module's root view over fake backends for every feature (each call takes one virtual
/// second), recording audio and cached videos, with the host's text styles at `scale`, in
/// `locale`. `content` gathers every text the fake backends hold.
class Module {
public:
    Module(QSize size, double scale, const char* locale = "en_US")
        : locale_(locale),
          view_(
              {systemNavigatorProvider.overrideWithValue(std::make_shared<Navigator>()),
               assessmentRepositoryProvider.overrideWith([this](Ref& ref) {
                   // `assessments` is null until this builder has run, so code that reads it from
                   // outside must first open a screen that uses the repository.
                   assessments = std::make_shared<fakes::FakeAssessmentsRepository>(ref.loop());
                   Assessment squat{.id = 7, .label = "Overhead Squat Mobility", .assessmentType = "Multiple Choice",
                                    .description = "Stand tall, arms overhead, and squat as deep as you can.",
                                    .availableAssessmentValues = {{.id = 1, .description = "Heels stay down", .value = "1"},
                                                                  {.id = 2, .description = "Heels lift off the floor", .value = "2"}},
                                    .assessmentQuestion = "How deep could you squat?",
                                    .answeringDirections = "Choose the picture closest to your squat."};
                   assessments->assessments = {squat, Assessment{.id = 9, .label = "Shoulder Reach"}};
                   // The single assessment is stored under the id that the /assessment/7 route
                   // asks for. It is a copy of the first list entry, so collecting the list's
                   // texts covers it as well.
                   assessments->single[7] = squat;
                   collectTexts(toJson(assessments->assessments), content);
                   return std::static_pointer_cast<IAssessmentsRepository>(assessments);
               }),
               healthScoreRepositoryProvider.overrideWith([this](Ref& ref) {
                   auto backend = std::make_shared<fakes::FakeHealthScoreRepository>(ref.loop());
                   backend->score = 72;
                   backend->flags = {{.bodySegmentId = 1, .status = "RED", .label = "Neck"},
                                     {.bodySegmentId = 2, .status = "YELLOW", .label = "Shoulders"},
                                     {.bodySegmentId = 3, .status = "GREEN", .label = "Lower Back"},
                                     {.bodySegmentId = 4, .status = "GREEN", .label = "Hips"},
                                     {.bodySegmentId = 5, .status = "YELLOW", .label = "Knees"}};
                   collectTexts(toJson(backend->flags), content);
                   return std::static_pointer_cast<IHealthScoreRepository>(backend);
               }),
               exercisesRepositoryProvider.overrideWith([this](Ref& ref) {
                   auto backend = std::make_shared<fakes::FakeExercisesRepository>(ref.loop());
                   backend->segments = {{.bodySegmentId = 1, .status = "RED", .label = "Shoulders",
                                         .prescribedExecises = {prescribed(1, "Wall Angels"), prescribed(2, "Thread the Needle")}}};
                   collectTexts(toJson(backend->segments), content);
                   return std::static_pointer_cast<IExercisesRepository>(backend);
               }),
               workoutRepositoryProvider.overrideWith([this](Ref& ref) {
                   auto backend = std::make_shared<fakes::FakeWorkoutRepository>(ref.loop());
                   backend->templates = {WorkoutTemplate{.id = 1, .name = "Lower Body Strength", .duration = 20, .tags = {"strength"}},
                                         WorkoutTemplate{.id = 2, .name = "Morning Mobility Flow", .duration = 10, .tags = {"yoga"}}};
                   // Copies a template, so the templates must be filled before this line. For the
                   // same reason the recommended list needs no collecting of its own below.
                   backend->recommended = {backend->templates[1]};
                   backend->attributes = {.modality = {"Strength", "Mobility", "Yoga"},
                                          .duration = {10, 20, 30},
                                          .areaOfBody = {"Full Body", "Upper Body", "Lower Body"}};
                   backend->equipment = {{.id = 1, .label = "Dumbbells"}, {.id = 2, .label = "Resistance Band"},
                                         {.id = 3, .label = "Yoga Mat"}, {.id = 4, .label = "Kettlebell"}};
                   backend->workout = generatedWorkout();
                   // A text set on this backend but left out of this list would be reported as
                   // plain English in the pseudo-locale as soon as it shows.
                   for (const auto& held : {toJson(backend->templates), toJson(backend->attributes),
                                            toJson(backend->equipment), toJson(backend->workout)}) {
                       collectTexts(held, content);
                   }
                   return std::static_pointer_cast<IWorkoutRepository>(backend);
               }),
               audioPlayerFactoryProvider.overrideWith([](Ref& ref) {
                   return std::static_pointer_cast<AudioPlayerFactory>(std::make_shared<fakes::FakeAudioPlayers>(ref.loop()));
               }),
               audioSessionProvider.overrideWithValue(std::make_shared<fakes::FakeAudioSession>()),
               videoServiceProvider.overrideWith([](Ref& ref) {
                   auto cache = std::make_shared<fakes::FakeCache>(ref.loop());
                   // These two addresses match the ones that prescribed(1, ...), prescribed(2,
                   // ...) and workoutExercise() produce.
                   cache->files["https://media.test/1.mp4"] = "/cache/1.mp4";
                   cache->files["https://media.test/2.mp4"] = "/cache/2.mp4";
                   return std::static_pointer_cast<VideoPlayerService>(std::make_shared<CachedVideoPlayerService>(
                       cache, std::make_shared<fakes::FakePlayers>(ref.loop()), VideoPlayerOptions{}));
               })},
              size) {
        // Needs view_ to exist and comes before start() loads the app, so the first layout already
        // has the scaled styles.
        restyle(scale);
    }

    /// The host's configuration again, with the text styles at `scale`.
    void restyle(double scale) {
        // The complete message is sent each time, with the same user, page and locale, so a second
        // call differs from the first in its text styles alone. It goes through the module's own
        // parser as JSON text.
        nlohmann::ordered_json message = {{"apiKey", "key"},
                                          {"userId", "u-1"},
                                          {"startingPage", "directory"},
                                          {"theme", {{"colors", nlohmann::ordered_json::object()},
                                                     {"text_styles", scaledTextStyles(scale)}}},
                                          {"workout_categories", nlohmann::ordered_json::array()},
                                          {"locale", locale_}};
        view_.store().notifier(moduleKeysManagerProvider).updateModuleKeys(parseModuleKeysMessage(message.dump()));
        view_.settle();
    }
    /// Lets the theme move to new text styles frame by frame, each frame laid out as on a phone.
    void followTheme() {
        // Twenty frames of 16 ms make 320 ms of transition. Settling after each one lays out the
        // sizes in between; one jump of 320 ms would go straight to the end and miss what happens
        // on the way.
        for (int frame = 0; frame < 20; ++frame) {
            clock_.advance(16ms);
            view_.settle();
        }
    }

    // Returns false when the app's QML does not load; otherwise it waits until the starting page
    // has its data and stands still. Call it once, before go() or a tap.
    bool start() {
        if (view_.load(QStringLiteral("import Kinora\nMyApp {}")) == nullptr) {
            return false;
        }
        animate();
        return true;
    }
    // Pushes onto the router's stack instead of replacing it, so several calls build up a history
    // of pages. It returns once the new page has settled.
    void go(const char* location) {
        view_.store().read(routerProvider)->push(location);
        animate();
    }
    /// Taps the first shown item of that name; false when none shows.
    bool tap(const char* objectName) {
        const std::vector<QQuickItem*> items = shownItems(view_, objectName);
        if (items.empty()) {
            return false;
        }
        view_.tap(items.front());
        animate();
        return true;
    }
    /// Taps the first shown item of that name whose text is `text`.
    bool tap(const char* objectName, const QString& text) {
        // The text has to match exactly. A translated label must therefore be passed through
        // shown(), or it will not be found in the pseudo-locale; backend texts are passed as they
        // are.
        for (QQuickItem* item : shownItems(view_, objectName)) {
            if (textOf(item) == text) {
                view_.tap(item);
                animate();
                return true;
            }
        }
        return false;
    }
    /// Taps the item of that name inside the first shown item named `container`.
    bool tapIn(const char* container, const char* objectName) {
        const std::vector<QQuickItem*> around = shownItems(view_, container);
        for (QQuickItem* item : shownItems(view_, objectName)) {
            // Several tiles use the same name for their header, so the name alone would find the
            // first tile's. With no such container showing, nothing matches and the result is
            // false.
            if (!around.empty() && around.front()->isAncestorOf(item)) {
                view_.tap(item);
                animate();
                return true;
            }
        }
        return false;
    }
    /// Lets the backend answer and the fades, slides and tiles end.
    void animate() {
        // Two clocks run here: the view's virtual time, which backend answers wait for, and the
        // animation clock. They take turns because an answer can start an animation or a further
        // call, which the next round then finishes. Three rounds give 3 s of backend time, enough
        // for three one-second calls in a row, and 2.1 s of animation.
        for (int step = 0; step < 3; ++step) {
            view_.advance(1s);
            clock_.advance(700ms);
            view_.settle();
        }
        // Objects passed to deleteLater() normally wait for control to return to the event loop.
        // Delivering those events by hand removes items of closed pages, which could otherwise
        // still turn up in a search by name; the second settle lays out what remains.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        view_.settle();
    }
    ViewHarness& view() { return view_; }
    /// A text of the module as it shows in the module's language.
    static QString shown(const char* context, const char* source) { return QCoreApplication::translate(context, source); }
    std::shared_ptr<fakes::FakeAssessmentsRepository> assessments;
    QSet<QString> content;

private:
    // Stands in for the host's navigator, so a request to leave the module has no effect on the
    // test.
    struct Navigator final : SystemNavigator {
        void pop() override {}
    };
    // Only the pointer is kept, and restyle() reads it again later, so the string passed in must
    // outlive the module.
    const char* locale_;
    AnimationClock clock_;
    // Declared last, so it is built last and destroyed first: its provider overrides write to
    // `assessments` and `content` through `this`, and those members outlive it.
    ViewHarness view_;
};

/// Lets the workout play on by itself until its complete view shows.
bool playToTheEnd(Module& m) {
    // At most 40 steps of 10 virtual seconds. The exercises take 120 of the 400 seconds, which
    // leaves time for what comes between them, and a workout that gets stuck ends in false instead
    // of an endless loop.
    for (int seconds = 0; seconds < 400; seconds += 10) {
        m.view().advance(10s);
        if (!shownItems(m.view(), "workout-complete-view").empty()) {
            m.animate();
            return true;
        }
    }
    return false;
}

// Walks from the ready-made workouts through the overview, the phase view and the coming-up view;
// the two lead-in-next taps leave the last two. The chain stops at the first item that does not
// show, and the final check makes sure that the exercise itself was reached.
bool openWorkoutExercise(Module& m) {
    m.go("/minis");
    return m.tap("workout-item-picture") && m.tap("get-started") && m.tap("lead-in-next") && m.tap("lead-in-next") &&
           !shownItems(m.view(), "workout-exercise-view").empty();
}

// The first tile shown is opened; false means that the list came up without any exercise.
bool openPrescribedExercise(Module& m) {
    m.go("/prescriptions");
    return m.tap("exercise-item-tile");
}

// The prescription and workout exercise screens name their instructions button differently. The
// second name is tried only when the first is not showing, so one helper serves both.
bool openInstructions(Module& m) {
    return m.tap("info-instructions-button") || m.tap("workout-exercise-info");
}

/// How the host's larger text reaches a screen: with the configuration before it opens, or as a
/// new configuration while it shows (the theme then moves to it over its transition).
enum class Arrival { beforeOpening, whileShown };

TEST(LargeText, EveryScreenKeepsItsTextsWholeAndApartAtEveryPhoneSizeTextScaleAndLocale) {
    // No fixed size is given for the video frame, since it varies with the phone; its size is
    // still compared before and after the instructions open.
    const Box videoFrame{"exercise-video-frame", {}};
    struct Screen {
        const char* screen;
        std::function<bool(Module&)> open;
        // Names of the texts on this screen that may end in an ellipsis; other texts must show in
        // full.
        QSet<QString> mayElide = {};
        /// Something on the screen that opens, beside boxes that keep their size meanwhile.
        std::function<bool(Module&)> expand = {};
        std::vector<Box> boxes = {};
    };
    const Screen screens[] = {
        {"directory", [](Module&) { return true; }, {}, {}, {{"directory-entry-picture", {200, 200}}}},
        {"dashboard", [](Module& m) { m.go("/movement-health-dashboard"); return true; }, {"dashboard-tile-description"}},
        {"health score", [](Module& m) { m.go("/health-score"); return true; }, {}},
        {"assessments", [](Module& m) { m.go("/assessments"); return true; }, {"assessment-item-description"}},
        {"assessment preview", [](Module& m) { m.go("/assessment/7"); return true; }, {}},
        {"assessment input", [](Module& m) { m.go("/assessment/7"); return m.tap("input-score-button"); }, {}},
        {"assessment complete dialog",
         [](Module& m) {
             // Opening the list first runs the repository's builder, so `assessments` is set when
             // its first entry is read below, and it leaves the list underneath the assessment on
             // the stack.
             m.go("/assessments");
             m.go("/assessment/7");
             if (!m.tap("input-score-button")) {
                 return false;
             }
             // The answer is set directly on the controller, without tapping a picture. The
             // controller is looked up by the assessment, so this must be the same one the open
             // page shows: the first list entry, id 7.
             m.view().store().notifier(assessmentConfirmControllerProvider(m.assessments->assessments[0]))
                 .setAssessmentValue(m.assessments->assessments[0].availableAssessmentValues[0]);
             return m.tap("confirm-button");
         },
         {}},
        {"prescriptions", [](Module& m) { m.go("/prescriptions"); return true; }, {}, {},
         {{"exercise-item-tile", {150, 150}}}},
        {"prescription exercise, then its instructions", openPrescribedExercise, {}, openInstructions, {videoFrame}},
        {"prescription audio settings",
         [](Module& m) { return openPrescribedExercise(m) && m.tap("info-sound-button"); }, {}},
        {"prescription preview of the next exercise",
         [](Module& m) { return openPrescribedExercise(m) && m.tap("video-next-button"); }, {}, {}, {videoFrame}},
        {"ready-made workouts", [](Module& m) { m.go("/minis"); return true; },
         {"workout-recommended-name", "workout-recommended-description", "workout-item-name"}},
        {"session builder, answered",
         [](Module& m) {
             m.go("/workout");
             return m.tapIn("expanded-tile-0", "expanded-tile-header") &&
                    m.tap("answer-button", Module::shown("WorkoutQuestions", "%1 min").arg(20)) &&
                    m.tapIn("expanded-tile-1", "expanded-tile-header") &&
                    m.tap("answer-button", QStringLiteral("Resistance Band")) &&
                    m.tap("answer-button", QStringLiteral("Yoga Mat"));
         },
         {}},
        {"workout overview", [](Module& m) { m.go("/minis"); return m.tap("workout-item-picture"); }, {}},
        {"workout phase",
         [](Module& m) { m.go("/minis"); return m.tap("workout-item-picture") && m.tap("get-started"); }, {}},
        {"workout coming up",
         [](Module& m) {
             m.go("/minis");
             return m.tap("workout-item-picture") && m.tap("get-started") && m.tap("lead-in-next");
         },
         {}, {}, {videoFrame}},
        {"workout exercise, then its instructions", openWorkoutExercise, {}, openInstructions, {videoFrame}},
        {"workout leave dialog", [](Module& m) { return openWorkoutExercise(m) && m.tap("workout-exercise-back"); }, {}},
        {"workout audio settings", [](Module& m) { return openWorkoutExercise(m) && m.tap("workout-exercise-sound"); },
         {}},
        {"workout complete", [](Module& m) { return openWorkoutExercise(m) && playToTheEnd(m); }, {}},
    };
    const std::vector<std::string> buttonNames{"custom-back-button", "custom-close-button", "close-sdk-button"};
    // English runs scale 1.0 once and 1.5 and 2.0 with both arrivals, five cases; the
    // pseudo-locale adds three. These eight are multiplied by the phone sizes and the screens, so
    // a new screen adds eight runs per phone size.
    for (const std::string locale : {"en_US", "pseudo"}) {
        for (const double scale : {1.0, 1.5, 2.0}) {
            for (const Arrival arrival : {Arrival::beforeOpening, Arrival::whileShown}) {
                // The pseudo-locale tries the layouts with longer texts; how larger text arrives is
                // the English run's matter.
                if ((scale == 1.0 || locale == "pseudo") && arrival == Arrival::whileShown) {
                    continue;
                }
                for (const QSize size : kPhoneSizes) {
                    for (const auto& s : screens) {
                        SCOPED_TRACE(std::string(s.screen) + " at " + sizeName(size) + ", text x" + std::to_string(scale) +
                                     (arrival == Arrival::whileShown ? ", given while it shows" : "") + ", " + locale);
                        // A fresh module per case keeps routes, answers and scroll positions from
                        // leaking into the next one. When the larger text is to arrive later, the
                        // screen opens at 1.0 first.
                        Module module(size, arrival == Arrival::beforeOpening ? scale : 1.0, locale.c_str());
                        ASSERT_TRUE(module.start());
                        if (!s.open(module)) {
                            // A screen that does not open is recorded and skipped, so the
                            // remaining ones still run; a module that does not start ends the
                            // whole test.
                            ADD_FAILURE() << "the screen did not open";
                            continue;
                        }
                        QQuickItem* root = module.view().window().contentItem();
                        if (arrival == Arrival::whileShown) {
                            // A new theme may replace items while it is applied, and a QPointer
                            // turns null when its item is deleted, where a plain pointer would
                            // dangle. The list is taken before the restyle, because views that
                            // stood at their start must still stand there once their content has
                            // grown.
                            std::vector<QPointer<QQuickItem>> atStart;
                            for (QQuickItem* scroller : scrollersAtStart(root)) {
                                atStart.emplace_back(scroller);
                            }
                            module.restyle(scale);
                            module.followTheme();
                            // As in the checks below, the findings are joined into one string and
                            // compared with an empty one, so a failure prints the items concerned
                            // instead of just a count.
                            EXPECT_EQ(scrollersAway(atStart).join(QLatin1Char('\n')).toStdString(), "");
                        }
                        EXPECT_EQ(squeezedBoxes(module.view(), s.boxes).join(QLatin1Char('\n')).toStdString(), "");
                        if (s.expand) {
                            // Sizes are taken just before opening and compared just after, at the
                            // same text scale, so a difference can only come from what opened.
                            const std::vector<QSizeF> before = boxSizes(module.view(), s.boxes);
                            if (!s.expand(module)) {
                                ADD_FAILURE() << "nothing opened";
                                continue;
                            }
                            EXPECT_EQ(boxSizes(module.view(), s.boxes), before) << "a box changed its size when it opened";
                        }
                        // Buttons and sheets are gathered after the restyle and the opening, so
                        // the pointers belong to what shows now and the checks below see the
                        // screen in its opened state. The buttons go to collidingTexts because a
                        // text running under one is as unreadable as two texts on top of each
                        // other.
                        std::vector<QQuickItem*> buttons;
                        for (const std::string& name : buttonNames) {
                            for (QQuickItem* button : shownItems(module.view(), name.c_str())) {
                                buttons.push_back(button);
                            }
                        }
                        // Sheets go by two names, and both kinds are checked for texts that cross
                        // their edge.
                        std::vector<QQuickItem*> sheets = shownItems(module.view(), "page-sheet");
                        for (QQuickItem* sheet : shownItems(module.view(), "prescribed-exercise-sheet")) {
                            sheets.push_back(sheet);
                        }
                        EXPECT_EQ(cutTexts(root, s.mayElide).join(QLatin1Char('\n')).toStdString(), "");
                        EXPECT_EQ(collidingTexts(root, buttons).join(QLatin1Char('\n')).toStdString(), "");
                        EXPECT_EQ(textsAcrossSheets(root, sheets).join(QLatin1Char('\n')).toStdString(), "");
                        if (locale == "pseudo") {
                            // By now the builders of the repositories this screen uses have filled
                            // `content`, so backend texts, which stay in English, are not
                            // reported.
                            EXPECT_EQ(plainEnglishTexts(root, module.content).join(QLatin1Char('\n')).toStdString(), "");
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace kinora::testing
