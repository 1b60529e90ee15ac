/*
 * Loads the assessment input views into a QML scene and compares what they display with the answer
 * that the confirm controller holds in the store. The fixture shows an input and hands it an
 * assessment, its helpers tap panels or drag the slider, and the tests then read item properties
 * and controller state side by side. Video inputs get a ScriptedPlayer from a ScriptedService made
 * inside the provider override; it runs on the store's event loop, so a video is ready only after
 * virtual time has moved on. Controllers are looked up by the whole record, so view and helpers
 * must use equal assessments.
 */
#include <QFont>
#include <QQmlProperty>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/video/video_player_service.h"
#include "core/async/local_clock.h"
#include "features/assessments/presentation/controllers/assessment_confirm_controller.h"
#include "features/assessments/presentation/inputs/video_slider_answer.h"
#include "platform/qt/record_handle.h"
#include "view_harness.h"

using namespace std::chrono_literals;

namespace kinora::testing {
namespace {

// QQmlProperty also resolves dotted names such as "second.value", which QObject::property does
// not.
QVariant property(QObject* object, const char* name) { return QQmlProperty::read(object, QString::fromLatin1(name)); }

// The assessment id 7 matches the id that `assessment` below gives its record. Without an image
// argument the picture stays unset, which the views are expected to report as an empty url.
AvailableAssessmentValue answer(std::int64_t id, const char* description, const char* value,
                                std::optional<std::string> image = std::nullopt) {
    AvailableAssessmentValue entry;
    entry.id = id;
    entry.assessmentId = 7;
    entry.description = description;
    entry.value = value;
    entry.assessmentValueImage = std::move(image);
    return entry;
}

Assessment assessment(const char* type, std::vector<AvailableAssessmentValue> values, bool bilateral = false,
                      const char* video = "") {
    Assessment a;
    a.id = 7;
    a.label = "Squat";
    a.assessmentType = type;
    a.availableAssessmentValues = std::move(values);
    a.isBilateral = bilateral;
    a.assessmentVideo = video;
    return a;
}

// The middle answer has no picture, so a view that moves from "a" to "b" must end with an empty
// url; a picture left over from the former answer would show up as a.png.
const std::vector<AvailableAssessmentValue> kThree = {
    answer(1, "Knees in", "a", "https://img.example/a.png"),
    answer(2, "Knees straight", "b"),
    answer(3, "Knees out", "c", "https://img.example/c.png"),
};

/// A 30.5 s, 16:9 video that opens 300 ms (virtual) after `initialize` (or fails to) and reports
/// every seek as its new position.
class ScriptedPlayer final : public VideoPlayer {
public:
    ScriptedPlayer(EventLoop& loop, std::string url) : loop_(loop), url_(std::move(url)) {}

    const std::string& source() const override { return url_; }
    // The function returned at the end cancels the timer. The timer's callback holds a plain
    // `this`, so it must not run after the player that started it has gone.
    FromCallback<void> initialize() override {
        return FromCallback<void>([this](Completion<void> done) {
            const auto timer = loop_.schedule(300ms, [this, done] {
                // A url containing "broken" rejects and leaves the value uninitialized, without
                // telling the listeners.
                if (url_.find("broken") != std::string::npos) {
                    done.reject(std::make_exception_ptr(VideoPlayerError("cannot decode")));
                    return;
                }
                // The value is complete before the listeners run and before the completion
                // resolves, so both find a ready player. The length has a fraction on purpose of
                // the whole-second check: 30500 ms must give a slider maximum of 30, not 30.5.
                value_.isInitialized = true;
                value_.duration = 30500ms;
                value_.width = 1600;
                value_.height = 900;
                listeners_.notify();
                done.resolve();
            });
            return [this, timer] { loop_.cancel(timer); };
        });
    }
    const VideoPlayerValue& value() const override { return value_; }
    void setLooping(bool looping) override { value_.isLooping = looping; }
    void setVolume(double volume) override { value_.volume = volume; }
    void play() override { value_.isPlaying = true; }
    void pause() override { value_.isPlaying = false; }
    // The position is stored before the listeners run, and they run inside this call, so a
    // listener already reads the new position. `seeks` keeps the whole history, whose last entry
    // shows whether a later step moved the video again.
    void seekTo(std::chrono::milliseconds position) override {
        seeks.push_back(position);
        value_.position = position;
        listeners_.notify();
    }
    void dispose() override { disposed = true; }
    VideoPlayerListeners::Id addListener(std::function<void()> onChange) override {
        return listeners_.add(std::move(onChange));
    }
    void removeListener(VideoPlayerListeners::Id id) override { listeners_.remove(id); }

    std::vector<std::chrono::milliseconds> seeks;
    bool disposed = false;

private:
    EventLoop& loop_;
    std::string url_;
    VideoPlayerValue value_;
    VideoPlayerListeners listeners_;
};

class ScriptedService final : public VideoPlayerService {
public:
    explicit ScriptedService(EventLoop& loop) : loop_(loop) {}
    // Makes a new player per call, so the size of `made` tells how many a view asked for. The
    // pointer kept there also lets a test inspect a player after its view has released it.
    Task<std::shared_ptr<VideoPlayer>> getControllerForVideo(std::string url) override {
        auto player = std::make_shared<ScriptedPlayer>(loop_, url);
        made.push_back(player);
        co_return player;
    }
    bool discardCopy(const std::string&) override { return false; }
    std::vector<std::shared_ptr<ScriptedPlayer>> made;

private:
    EventLoop& loop_;
};

class AssessmentInputsTest : public ::testing::Test {
protected:
    // The fixed clock gives answers stamped by the code under test a known time, 1 May 2024 at
    // 9:00 UTC, which the discrete slider test compares exactly. `service` stays null until
    // something reads the video provider and its override runs.
    AssessmentInputsTest()
        : view({localClockProvider.overrideWithValue(LocalClock([] { return DateTime::utc(2024, 5, 1, 9); })),
                videoServiceProvider.overrideWith([this](Ref& ref) -> std::shared_ptr<VideoPlayerService> {
                    service = std::make_shared<ScriptedService>(ref.loop());
                    return service;
                })}) {}

    // The input is loaded first and given its assessment afterwards, so it has to follow a change
    // of that property; settling lets its bindings and the store catch up. A failed load returns
    // null, which callers check with ASSERT_NE before going on.
    QQuickItem* show(const char* input, const Assessment& shown) {
        QQuickItem* root = view.load(QStringLiteral("import QtQuick\nimport Kinora\n%1 { width: 390; height: 600 }")
                                         .arg(QLatin1String(input)));
        if (root != nullptr) {
            root->setProperty("assessment", qt::RecordHandle<Assessment>::wrap(shown));
            view.settle();
        }
        return root;
    }
    AssessmentConfirmState state(const Assessment& a) { return view.store().read(assessmentConfirmControllerProvider(a)); }
    AssessmentConfirmController& controller(const Assessment& a) {
        return view.store().notifier(assessmentConfirmControllerProvider(a));
    }
    // The const reference to a member of the returned temporary keeps the whole state alive until
    // the function ends. The value is copied out, so the result does not depend on that state.
    std::optional<std::string> chosen(const Assessment& a) {
        const auto& current = state(a).currentAvailableAssessmentValue;
        return current ? std::optional<std::string>(current->value) : std::nullopt;
    }
    std::vector<QQuickItem*> panels() { return view.findAll(QStringLiteral("custom-expansion-panel")); }
    // The flags come in the order in which `findAll` returns the panels, so {false, true, false}
    // means that the second one is open.
    std::vector<bool> expanded() {
        std::vector<bool> flags;
        for (QQuickItem* panel : panels()) {
            flags.push_back(property(panel, "isExpanded").toBool());
        }
        return flags;
    }
    // Headers are searched in the whole scene and matched by ancestry, so the right one is found
    // without relying on the order of the headers. Returns null when the panel contains none.
    QQuickItem* headerOf(QQuickItem* panel) {
        for (QQuickItem* header : view.findAll(QStringLiteral("custom-expansion-panel-header"))) {
            if (panel->isAncestorOf(header)) {
                return header;
            }
        }
        return nullptr;
    }
    /// The handle's value of the (single-value) slider.
    double sliderValue() {
        QQuickItem* slider = view.find(QStringLiteral("custom-slider"));
        EXPECT_TRUE(property(slider, "single").toBool());
        return property(slider, "second.value").toDouble();
    }
    /// Drags the handle to `value` of a slider over 0..`maximum` (with the mouse, or a finger),
    /// then releases it.
    void dragSliderTo(double value, double maximum, bool byTouch = false) {
        // The drag begins at the middle of the handle where it stands now, so calls can follow one
        // another without a reset.
        QQuickItem* slider = view.find(QStringLiteral("custom-slider"));
        QQuickItem* handle = view.find(QStringLiteral("custom-slider-second-handle"));
        const QPointF from = handle->mapToItem(slider, QPointF(handle->width() / 2, handle->height() / 2));
        const double left = property(slider, "leftPadding").toDouble();
        const double width = property(slider, "availableWidth").toDouble();
        // Maps the value onto the track between the paddings: 12 of 30 ends at 0.4 of the
        // available width, 1 of 2 at its middle. `maximum` must not be zero. Keeping y makes the
        // drag purely horizontal.
        const QPointF to(left + width * value / maximum, from.y());
        if (byTouch) {
            view.touchDrag(slider, from, to);
        } else {
            view.drag(slider, from, to);
        }
    }
    /// Confirms the first side of a bilateral assessment after choosing `value` for it.
    void confirmFirstSide(const Assessment& a) {
        // Confirms through the controller because the input is loaded without the screen around
        // it. A failing ASSERT leaves just this helper, so the calling test continues after it.
        controller(a).confirm();
        view.settle();
        ASSERT_TRUE(state(a).isFirstSideConfirmed());
    }

    // Declared before `view`, whose override assigns to it: it is constructed first and destroyed
    // last, after the view and its store.
    std::shared_ptr<ScriptedService> service;
    ViewHarness view;
};

TEST(ExpansionPanelListView, ReportsTapsWithTheFormerFlagAndChangesNothingItself) {
    ViewHarness view;
    QQuickItem* root = view.load(QStringLiteral(R"(
        import QtQuick
        import Kinora
        CustomExpansionPanelList {
            width: 390
            property var log: []
            expanded: [true, true, false, false]
            headerBuilder: Component { Text { property int panelIndex; text: "Panel " + panelIndex } }
            body: Component { Rectangle { implicitHeight: 60 } }
            expansionCallback: function(index, wasExpanded) { log = log.concat([index + ":" + wasExpanded]) }
        }
    )"));
    ASSERT_NE(root, nullptr);
    auto panels = view.findAll(QStringLiteral("custom-expansion-panel"));
    ASSERT_EQ(panels.size(), 4u);
    auto gaps = view.findAll(QStringLiteral("custom-expansion-panel-gap"));
    ASSERT_EQ(gaps.size(), 2u) << "one gap between the open panels, one before the closed ones";
    // The expected key numbers are 2 * i + 1 for the panel i above the gap: 1 below panel 0 and 3
    // below panel 1. After the redraw further down, the gap below panel 2 must therefore carry 5.
    EXPECT_TRUE(property(gaps[0], "key").toString().endsWith(QStringLiteral(" <1>]")));
    EXPECT_TRUE(property(gaps[1], "key").toString().endsWith(QStringLiteral(" <3>]")));
    EXPECT_DOUBLE_EQ(gaps[0]->height(), 16);
    EXPECT_EQ(property(view.findAll(QStringLiteral("custom-expansion-panel-header-view"))[2], "item")
                  .value<QObject*>()->property("text").toString(),
              QStringLiteral("Panel 2"));

    auto header = [&](int i) {
        for (QQuickItem* found : view.findAll(QStringLiteral("custom-expansion-panel-header"))) {
            if (panels[static_cast<std::size_t>(i)]->isAncestorOf(found)) {
                return found;
            }
        }
        // The cast gives both returns the type QQuickItem*; with a bare nullptr the lambda's
        // return type could not be deduced.
        return static_cast<QQuickItem*>(nullptr);
    };
    view.tap(header(0));
    view.tap(header(3));
    // The flag is the state before the tap: panel 0 was open and logs true, panel 3 was closed and
    // logs false.
    EXPECT_EQ(property(root, "log").toStringList(), (QStringList{"0:true", "3:false"}));
    EXPECT_TRUE(property(panels[0], "isExpanded").toBool()) << "only the owner opens and closes panels";
    EXPECT_FALSE(property(panels[3], "isExpanded").toBool());

    // The owner redraws with only the last panel open: the panels' views stay, the gap moves
    // before the last panel and none follows it.
    root->setProperty("expanded", QVariantList{false, false, false, true});
    view.settle();
    // Compares pointers, so the redraw must keep the same items in the same order; equal-looking
    // new ones would fail.
    EXPECT_EQ(view.findAll(QStringLiteral("custom-expansion-panel")), panels);
    EXPECT_TRUE(property(panels[3], "isExpanded").toBool());
    gaps = view.findAll(QStringLiteral("custom-expansion-panel-gap"));
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_TRUE(property(gaps[0], "key").toString().endsWith(QStringLiteral(" <5>]")));

    root->setProperty("expansionCallback", QVariant());
    view.tap(header(1));
    EXPECT_EQ(property(root, "log").toStringList().size(), 2) << "without a callback a tap does nothing";

    root->setProperty("expanded", QVariantList{});
    view.settle();
    EXPECT_TRUE(view.findAll(QStringLiteral("custom-expansion-panel")).empty());
    EXPECT_TRUE(view.findAll(QStringLiteral("custom-expansion-panel-gap")).empty());
}

TEST_F(AssessmentInputsTest, DropDownOpensThePanelOfTheChosenAnswerAndClearsOnTheOpenOne) {
    const Assessment a = assessment("Drop-down", kThree);
    ASSERT_NE(show("AssessmentTypeDropDown", a), nullptr);
    ASSERT_EQ(panels().size(), 3u);
    EXPECT_EQ(expanded(), (std::vector<bool>{false, false, false}));

    view.tap(headerOf(panels()[0]));
    // Compares the complete record with the list entry, id and picture included. The discrete
    // slider differs here: it stores a blank answer with id 0 that carries just the value.
    EXPECT_EQ(state(a).currentAvailableAssessmentValue, kThree[0]) << "the entry itself is chosen";
    EXPECT_EQ(expanded(), (std::vector<bool>{true, false, false}));
    QQuickItem* image = view.find(QStringLiteral("drop-down-image"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(property(image, "url").toString(), QStringLiteral("https://img.example/a.png"));

    view.tap(headerOf(panels()[1]));
    EXPECT_EQ(chosen(a), "b");
    EXPECT_EQ(expanded(), (std::vector<bool>{false, true, false})) << "the choice moves";
    QQuickItem* moved = nullptr;
    // A panel that was open before may still hold its picture item, so the first item of that name
    // could belong to panel 0. The loop takes the one inside panel 1.
    for (QQuickItem* found : view.findAll(QStringLiteral("drop-down-image"))) {
        moved = panels()[1]->isAncestorOf(found) ? found : moved;
    }
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(property(moved, "url").toString(), QString()) << "an answer without a picture";

    // The second tap on the open panel takes the answer back, so no panel remains open.
    view.tap(headerOf(panels()[1]));
    EXPECT_FALSE(state(a).currentAvailableAssessmentValue.has_value());
    EXPECT_EQ(expanded(), (std::vector<bool>{false, false, false}));
}

TEST_F(AssessmentInputsTest, MultipleChoiceKeepsTheChosenButtonAndForgetsItAfterTheFirstSide) {
    const Assessment a = assessment("Multiple Choice", kThree, true);
    ASSERT_NE(show("AssessmentTypeMultipleChoice", a), nullptr);
    view.grab();  // lays the grid out
    auto buttons = view.findAll(QStringLiteral("multiple-choice-button"));
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_DOUBLE_EQ(buttons[0]->height(), 80);
    EXPECT_DOUBLE_EQ(buttons[1]->x() - buttons[0]->x() - buttons[0]->width(), 8);
    // The third button starts the second row: 80 of height + 16 of spacing = 96.
    EXPECT_DOUBLE_EQ(buttons[2]->y() - buttons[0]->y(), 96) << "two per row, 16 between rows";
    EXPECT_EQ(property(view.find(QStringLiteral("multiple-choice-video")), "accessibleName").toString(),
              QStringLiteral("Video of Squat"));

    auto chosenButtons = [&] {
        std::vector<bool> flags;
        for (QQuickItem* button : buttons) {
            flags.push_back(property(button, "chosen").toBool());
        }
        return flags;
    };
    view.tap(buttons[2]);
    view.tap(buttons[2]);
    EXPECT_EQ(chosen(a), "c") << "tapping the chosen button again keeps it";
    EXPECT_EQ(chosenButtons(), (std::vector<bool>{false, false, true}));
    auto labels = view.findAll(QStringLiteral("multiple-choice-label"));
    EXPECT_EQ(property(labels[2], "font").value<QFont>().weight(), QFont::Bold);
    EXPECT_EQ(property(labels[0], "font").value<QFont>().weight(), QFont::Normal);

    // Confirming the first side clears the answer for the second. The button items stay, so the
    // same pointers are read again and then tapped.
    confirmFirstSide(a);
    EXPECT_EQ(chosenButtons(), (std::vector<bool>{false, false, false}));
    view.tap(buttons[0]);
    EXPECT_EQ(chosen(a), "a");
}

TEST_F(AssessmentInputsTest, DiscreteSliderChoosesOnlyAtTheEndOfADragAndReturnsToTheStart) {
    const Assessment a = assessment("Discrete slider", kThree, true);
    ASSERT_NE(show("AssessmentTypeDiscreteSlider", a), nullptr);
    QQuickItem* slider = view.find(QStringLiteral("custom-slider"));
    QQuickItem* image = view.find(QStringLiteral("discrete-slider-image"));
    ASSERT_TRUE(slider && image);
    // The slider runs over the indexes of the answers, so three answers give 0 to 2. Its start
    // position already shows the first picture, although the state holds no answer yet.
    EXPECT_DOUBLE_EQ(property(slider, "maximum").toDouble(), 2);
    EXPECT_EQ(property(image, "url").toString(), QStringLiteral("https://img.example/a.png"));
    EXPECT_FALSE(state(a).currentAvailableAssessmentValue.has_value()) << "nothing chosen before a drag";

    dragSliderTo(2, 2);
    EXPECT_DOUBLE_EQ(sliderValue(), 2);
    EXPECT_EQ(property(image, "url").toString(), QStringLiteral("https://img.example/c.png"));
    const auto current = state(a).currentAvailableAssessmentValue;
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(current->value, "c");
    EXPECT_EQ(current->id, 0) << "a blank answer holding the entry's value";
    EXPECT_EQ(current->createdAt, DateTime::utc(2024, 5, 1, 9));

    dragSliderTo(1, 2);
    EXPECT_EQ(chosen(a), "b");
    EXPECT_EQ(property(image, "url").toString(), QString()) << "the middle answer has no picture";

    // For the second side the handle goes back to 0 and the first picture returns, but no answer
    // is stored: a position on the slider counts as an answer only after a drag.
    confirmFirstSide(a);
    EXPECT_DOUBLE_EQ(sliderValue(), 0);
    EXPECT_EQ(property(image, "url").toString(), QStringLiteral("https://img.example/a.png"));
    EXPECT_FALSE(state(a).currentAvailableAssessmentValue.has_value());
}

TEST_F(AssessmentInputsTest, BothSlidersAnswerADragByTouch) {
    // `maximum` is the slider's range: the last index, 2, for three answers, and 30 whole seconds
    // for the 30.5 s video. Dragging that video slider to 12 must answer 12 / 30 = 0.4.
    const struct {
        const char* input;
        Assessment assessment;
        double value;
        double maximum;
        const char* chosen;
    } sliders[] = {
        {"AssessmentTypeDiscreteSlider", assessment("Discrete slider", kThree), 1, 2, "b"},
        {"AssessmentTypeSlider", assessment("Video-Slider", {}, false, "https://media.example/squat.mp4"), 12, 30, "0.4"},
    };
    for (const auto& s : sliders) {
        ASSERT_NE(show(s.input, s.assessment), nullptr) << s.input;
        view.advance(300ms);  // the video slider shows once its player is ready
        dragSliderTo(s.value, s.maximum, true);
        EXPECT_DOUBLE_EQ(sliderValue(), s.value) << s.input;
        EXPECT_EQ(chosen(s.assessment), s.chosen) << s.input;
    }
}

TEST_F(AssessmentInputsTest, DiscreteSliderWithoutValuesSaysSoAndOffersNoSlider) {
    ASSERT_NE(show("AssessmentTypeDiscreteSlider", assessment("Discrete slider", {})), nullptr);
    QQuickItem* empty = view.find(QStringLiteral("discrete-slider-empty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(property(empty, "text").toString(), QStringLiteral("Empty Values"));
    // The slider item still exists and is merely hidden, so its visibility is checked, not its
    // absence.
    EXPECT_FALSE(view.find(QStringLiteral("custom-slider"))->isVisible());
}

// The share is rounded, not cut: 2 / 3 = 0.667 becomes "0.7" and 1 / 3 = 0.333 becomes "0.3". A
// whole share keeps its decimal, as in "1.0".
TEST(VideoSliderAnswer, IsTheShareOfTheLengthWithOneDecimal) {
    const struct {
        double position;
        double length;
        const char* text;
    } cases[] = {
        {12, 30, "0.4"}, {30, 30, "1.0"}, {0, 30, "0.0"}, {1, 3, "0.3"}, {2, 3, "0.7"},
        {0, 0, "0.0"},  // shorter than a second: no division by zero
    };
    for (const auto& c : cases) {
        EXPECT_EQ(videoSliderAnswer(c.position, c.length), c.text) << c.position << "/" << c.length;
    }
}

TEST_F(AssessmentInputsTest, VideoSliderSeeksItsOwnPausedPlayerAndAnswersTheShareOfTheLength) {
    const Assessment a = assessment("Video-Slider", {}, true, "https://media.example/squat.mp4");
    ASSERT_NE(show("AssessmentTypeSlider", a), nullptr);
    EXPECT_TRUE(view.find(QStringLiteral("video-slider-spinner"))->isVisible());
    EXPECT_FALSE(view.find(QStringLiteral("custom-slider"))->isVisible());

    // Exactly the delay after which ScriptedPlayer opens; before it the spinner stands in for the
    // slider.
    view.advance(300ms);
    EXPECT_FALSE(view.find(QStringLiteral("video-slider-spinner"))->isVisible());
    ASSERT_TRUE(view.find(QStringLiteral("custom-slider"))->isVisible());
    ASSERT_EQ(service->made.size(), 1u);
    const auto player = service->made.front();
    EXPECT_FALSE(player->value().isPlaying) << "the video stays paused";
    EXPECT_DOUBLE_EQ(property(view.find(QStringLiteral("custom-slider")), "maximum").toDouble(), 30)
        << "the length in whole seconds";
    QQuickItem* video = view.find(QStringLiteral("video-slider-video"));
    // The item must take its shape from the player's 1600 x 900, about 1.78.
    EXPECT_NEAR(video->width() / video->height(), 16.0 / 9.0, 0.01);

    dragSliderTo(12, 30);
    // Stops the test if no seek came, because `back` on an empty vector is undefined.
    ASSERT_FALSE(player->seeks.empty());
    EXPECT_EQ(player->seeks.back(), 12s) << "seeks to whole seconds";
    EXPECT_DOUBLE_EQ(sliderValue(), 12);
    EXPECT_EQ(chosen(a), "0.4");

    dragSliderTo(30, 30);
    EXPECT_EQ(chosen(a), "1.0");

    confirmFirstSide(a);
    EXPECT_DOUBLE_EQ(sliderValue(), 0);
    // The handle returns to 0 without a seek, so the last one is still the 30 s from the drag to
    // the end.
    EXPECT_EQ(player->seeks.back(), 30s) << "the video is not moved back";

    // The local `player` pointer keeps the object alive through the unload, so `disposed` can
    // still be read.
    view.unload();
    EXPECT_TRUE(player->disposed) << "the input releases its player";
}

TEST_F(AssessmentInputsTest, VideoSliderWithoutAPlayableVideoShowsTheEmptyVideoPanelOnly) {
    // The two urls reach the same panel by different ways: the empty one asks for no player at
    // all, while the broken one gets a player that rejects after 300 ms. Hence one player made
    // over both passes.
    for (const char* url : {"", "https://media.example/broken.mp4"}) {
        const Assessment a = assessment("Video-Slider", {}, false, url);
        ASSERT_NE(show("AssessmentTypeSlider", a), nullptr);
        view.advance(300ms);
        QQuickItem* empty = view.find(QStringLiteral("empty-video-text"));
        ASSERT_NE(empty, nullptr) << url;
        EXPECT_TRUE(empty->isVisible());
        EXPECT_FALSE(view.find(QStringLiteral("custom-slider"))->isVisible()) << url;
        EXPECT_FALSE(view.find(QStringLiteral("video-slider-spinner"))->isVisible()) << url;
    }
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->made.size(), 1u) << "no player without a video";
}

}  // namespace
}  // namespace kinora::testing
