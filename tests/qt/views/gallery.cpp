// kinora-gallery --out DIR: renders every shared view with sample data, in the built-in theme
// and in one host colour scheme, to DIR/<scheme>-<view>.png, and prints the paths. Run it under
// a display with OpenGL (xvfb-run -a) to see the blurred effects; on the offscreen platform
// the software renderer draws their plain stand-ins.

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <string>

#include "common/video/video_player_service.h"
#include "features/assessments/domain/initial_assessments_confirm.h"
#include "features/assessments/presentation/controllers/assessment_confirm_controller.h"
#include "persistence/module_keys_manager.h"
#include "features/assessments/presentation/qt/video_slider_model.h"
#include "platform/qt/media_backend.h"
#include "platform/qt/media/qt_media_adapters.h"
#include "platform/qt/media/qt_video_player.h"
#include "platform/qt/record_handle.h"
#include "view_harness.h"

// ---- assessment screens: includes ----
#include <any>
#include <functional>
#include <optional>
#include <memory>

#include "../../core/fakes/fake_assessments_repository.h"
#include "features/assessments/domain/initial_assessments_confirm.h"
#include "features/assessments/presentation/controllers/assessment_confirm_controller.h"
#include "navigation/router_provider.h"

using namespace std::chrono_literals;

namespace {

// One picture of a shared view. The name becomes the end of the file name, the size is used for
// both the window and the root item, and the QML is given without imports because main() puts them
// in front.
struct Scene {
    const char* name;
    QSize size;
    const char* qml;
};

// Each scene is a white page with the views on it.
const Scene kScenes[] = {
    {"stacked-page-frame", {390, 844}, R"qml(
        StackedPageFrame {
            backgroundColor: Theme.kinoraNavy
            sheetTop: 200
            showFooter: true
            Column {
                x: 24; y: 40; spacing: 40; width: parent.width - 48
                Text { text: "Page title"; font: Theme.headlineLarge; color: "white" }
                RoundedContainer { width: parent.width; height: 120
                    Text { anchors.centerIn: parent; text: "Content over the sheet"; font: Theme.bodyLarge; color: Theme.bodyColor } }
            }
        })qml"},
    {"rounded-container", {390, 340}, R"qml(
        Rectangle { color: "white"
            Column { x: 24; y: 24; spacing: 24; width: parent.width - 48
                RoundedContainer { width: parent.width; height: 120
                    Text { anchors.centerIn: parent; text: "Default panel (radius 20)"; font: Theme.titleMedium } }
                RoundedContainer { width: parent.width; height: 120; radius: 10; color: Theme.kinoraBeige
                    tappable: true; shadowOffsetY: 6; shadowBlur: 12
                    Text { anchors.centerIn: parent; text: "Tappable, radius 10, beige"; font: Theme.titleMedium } }
            }
        })qml"},
    {"app-bar-spacing", {390, 200}, R"qml(
        Rectangle { color: "white"
            Column { width: parent.width
                Rectangle { width: parent.width; height: 91; color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.15)
                    AppBarSpacing { id: spacing } 
                    Text { anchors.centerIn: parent; text: "AppBarSpacing: " + spacing.height; font: Theme.bodyLarge } }
                Text { x: 24; text: "content starts here"; font: Theme.bodyLarge; color: Theme.bodyColor }
            }
        })qml"},
    {"buttons", {390, 470}, R"qml(
        Rectangle { color: "white"
            Column { x: 24; y: 24; spacing: 24
                Row { spacing: 24
                    CustomBackButton {}
                    CustomCloseButton {}
                    CircleIconButton { icon: "assets/icon_sound.svg"; size: 50; inset: 12 }
                    CircleIconButton { icon: "assets/icon_info.svg"; size: 35; inset: 6 }
                }
                Rectangle { width: 342; height: 56; color: Theme.kinoraNavy
                    Rectangle { anchors.fill: parent; color: Theme.appBarColor }
                    Text { x: 16; anchors.verticalCenter: parent.verticalCenter; text: "TOP BAR"; font: Theme.appBarTitleFont; color: Theme.appBarForeground }
                    CloseSdkButton { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter } }
                PrimaryButton { label: "Confirm" }
                PrimaryButton { label: "Confirm"; loading: true }
                PrimaryButton { label: "Go back"; color: Theme.red }
            }
        })qml"},
    {"powered-by-bottom", {390, 220}, R"qml(
        Rectangle { color: "#FCFBFB"
            Column { y: 30; width: parent.width; spacing: 40
                PoweredByBottom { width: parent.width; shadow: true; color: "white" }
                PoweredByBottom { width: parent.width; shadow: false; color: "#FCFBFB" }
            }
        })qml"},
    {"error-screen", {390, 844}, R"qml(ErrorScreen { error: "Exception: not shown" })qml"},
    {"error-empty-keys", {390, 844}, R"qml(ErrorEmptyKeys {})qml"},
    {"images", {390, 700}, R"qml(
        Rectangle { color: "white"
            Column { x: 24; y: 24; spacing: 16
                EmptyImage { width: 342; height: 180 }
                Row { spacing: 12
                    CachedImage { width: 165; height: 120; url: "file:///work/main/assets/assessments_thumbnail.png"; fillMode: Image.PreserveAspectCrop }
                    CachedImage { width: 165; height: 120; url: "file:///nowhere/missing.png" }
                }
                CachedImage { width: 342; height: 180 }
            }
        })qml"},
    {"placeholders", {500, 640}, R"qml(
        Rectangle { color: "white"
            Shimmer { y: 24; width: parent.width; animated: false; phase: 0.45
                TitlePlaceholder {}
                Item { width: 1; height: 24 }
                ListTileContentPlaceholder {}
                ListTileContentPlaceholder {}
                GridContentPlaceholder {}
            }
        })qml"},
    {"placeholders-plain", {500, 300}, R"qml(
        Rectangle { color: "#DDDDDD"
            Column { y: 24; width: parent.width
                TitlePlaceholder {}
                Item { width: 1; height: 24 }
                ListTileContentPlaceholder {}
            }
        })qml"},
    {"instructions-list", {390, 420}, R"qml(
        Rectangle { color: "white"
            InstructionsList { x: 24; y: 24; width: parent.width - 48; color: Theme.assessments
                texts: ["Stand with your feet hip-width apart and your arms by your sides.",
                        "Lower into a squat as far as is comfortable, keeping your heels down.",
                        "Hold for two seconds.",
                        "Return slowly to standing and repeat."] }
        })qml"},
    {"circle-checkbox-list-tile", {390, 260}, R"qml(
        Rectangle { color: "white"
            Column { x: 24; y: 24; spacing: 32; width: parent.width - 48
                CircleCheckboxListTile { width: parent.width; title: "Dumbbells"; subtitle: "A pair of light weights"; color: Theme.sessionBuilder; value: true }
                CircleCheckboxListTile { width: parent.width; title: "Resistance band"; subtitle: "Any strength"; color: Theme.sessionBuilder; value: false }
                CircleCheckboxListTile { width: parent.width; title: "No subtitle"; color: Theme.assessments; value: false }
            }
        })qml"},
    {"custom-slider", {390, 160}, R"qml(
        Rectangle { color: "white"
            CustomSlider { x: 24; y: 40; width: parent.width - 48; maximum: 10; values: [2, 7] }
        })qml"},
    {"expanded-tile-list", {390, 600}, R"qml(
        Rectangle { color: "#FCFBFB"
            ExpandedTileList { id: list; anchors.fill: parent; anchors.topMargin: 16; count: 3
                tile: Component {
                    ExpandedTile {
                        title: Component { Text { text: ["How long?", "Equipment", "Body area"][index]; font: Theme.titleLarge; color: Theme.kinoraNavy } }
                        trailing: Component { SvgIcon { width: 16; height: 16; path: "assets/icon_arrow_down.svg" } }
                        content: Component { Column { spacing: 8
                            Repeater { model: ["15 minutes", "30 minutes", "45 minutes"]
                                Text { required property string modelData; text: modelData; font: Theme.bodyLarge; color: Theme.bodyColor } } } }
                    }
                }
                Component.onCompleted: controllerAt(0).toggle()
            }
        })qml"},
    {"timer-text", {390, 160}, R"qml(
        Rectangle { color: "white"
            Row { x: 24; y: 40; spacing: 24
                TimerText { seconds: 45 }
                TimerText { seconds: 90; color: Theme.assessments }
                TimerText { seconds: 3725; color: Theme.kinoraNavy }
            }
        })qml"},
    // The home screens and the health score (its views with sample data; the screen itself loads).
    {"directory", {390, 844}, "DirectoryScreen {}"},
    {"movement-health-dashboard", {390, 844}, "MovementHealthDashboard {}"},
    {"health-score-loading", {390, 844}, "HealthScoreScreenLoading {}"},
    {"session-builder-loading", {390, 844}, "SessionBuilderLoading {}"},
    {"workout-pregenerated-loading", {390, 844}, "WorkoutPregeneratedLoading {}"},
    {"prescription-categories-loading", {390, 844}, "PrescriptionCategoriesLoading {}"},
    {"prescription-unavailable", {390, 844}, R"qml(PrescriptionUnavailable { reason: "No prescribed exercise was chosen." })qml"},
    {"health-score", {390, 844}, R"qml(
        HealthScoreScreenContent { score: 72; totalBodyFlags: 6
            bodyFlags: [{ label: "Neck", color: Theme.red }, { label: "Shoulders", color: Theme.yellow },
                        { label: "Upper Back", color: Theme.green }] })qml"},
    {"health-score-expanded", {390, 844}, R"qml(
        HealthScoreScreenContent { score: 72; totalBodyFlags: 6; expanded: true
            bodyFlags: [{ label: "Neck", color: Theme.red }, { label: "Shoulders", color: Theme.yellow },
                        { label: "Upper Back", color: Theme.green }, { label: "Lower Back", color: "black" },
                        { label: "Core", color: Theme.green }, { label: "Hips", color: Theme.red }] })qml"},
};

// --- Answer inputs of the assessments and the expansion panel list ---------------------------
//
// Each scene shows one input for a sample assessment, with a chosen answer where it shows.
// The videos are local files (--video FILE); without one the video scenes show the empty-video
// panel.

kinora::AvailableAssessmentValue sampleAnswer(int id, const char* description, const char* image) {
    // The id doubles as the value text, so id 3 gives the value "3". An answer without a picture
    // passes a null image, and the field then keeps its default instead of being built from a null
    // pointer.
    kinora::AvailableAssessmentValue value;
    value.id = id;
    value.description = description;
    value.value = std::to_string(id);
    if (image != nullptr) {
        value.assessmentValueImage = image;
    }
    return value;
}

// Builds the record that the answer inputs show. The five answers have ids 1 to 5 at positions 0
// to 4, so an InputScene with `chosen` 2 picks id 3, "Knees cave in". The second answer has no
// image, which puts both kinds of row in one picture.
kinora::Assessment sampleAssessment(const char* type, const std::string& video) {
    kinora::Assessment assessment;
    assessment.id = 11;
    assessment.label = "Overhead squat";
    assessment.assessmentType = type;
    assessment.assessmentVideo = video;
    const char* const first = "file:///work/main/assets/assessments_thumbnail.png";
    const char* const second = "file:///work/main/assets/prescriptions_thumbnail.png";
    assessment.availableAssessmentValues = {
        sampleAnswer(1, "Heels stay down, thighs below parallel", first),
        sampleAnswer(2, "Heels lift slightly", nullptr),
        sampleAnswer(3, "Knees cave in", second),
        sampleAnswer(4, "Cannot reach parallel", first),
        sampleAnswer(5, "Arms fall forward", second),
    };
    return assessment;
}

/// Plays local files only (the gallery has no network).
class LocalVideoService final : public kinora::VideoPlayerService {
public:
    kinora::Task<std::shared_ptr<kinora::VideoPlayer>> getControllerForVideo(std::string url) override {
        const QUrl parsed(QString::fromStdString(url));
        const std::string path = parsed.isLocalFile() ? parsed.toLocalFile().toStdString() : url;
        co_return kinora::qt::QtVideoPlayerFactory().filePlayer(
            path, kinora::VideoPlayerOptions{.mixWithOthers = true, .allowBackgroundPlayback = false});
    }
    // The player opens the given file in place, so there is no copy to discard and the answer is
    // false.
    bool discardCopy(const std::string&) override { return false; }
};

// One picture of an answer input. It differs from Scene in that main() also builds a sample
// assessment for it, may choose an answer before loading, and may move the video once the player
// has opened.
struct InputScene {
    const char* name;
    QSize size;
    const char* qml;
    // Assessment type written into the sample record. Null marks a scene that takes no assessment:
    // main() then leaves the item's size and properties as its QML sets them.
    const char* type;
    /// The answer chosen before the scene shows (index into the sample answers), if any.
    int chosen;
    /// The video slider's position (seconds) once its video is ready, if any.
    double seekTo;
};

// The last two columns are `chosen` and `seekTo`, where -1 means none. The names matter beyond the
// file name: one that ends in "no-video" is rendered without a video even when --video is given.
const InputScene kInputScenes[] = {
    {"input-drop-down", {390, 700}, "AssessmentTypeDropDown {}", "Drop-down", 2, -1},
    {"input-drop-down-closed", {390, 420}, "AssessmentTypeDropDown {}", "Drop-down", -1, -1},
    {"input-multiple-choice", {390, 760}, "AssessmentTypeMultipleChoice {}", "Multiple Choice", 1, -1},
    {"input-discrete-slider", {390, 420}, "AssessmentTypeDiscreteSlider {}", "Discrete slider", -1, -1},
    {"input-video-slider", {390, 500}, "AssessmentTypeSlider {}", "Video-Slider", -1, 12},
    {"input-video-slider-no-video", {390, 420}, "AssessmentTypeSlider {}", "Video-Slider", -1, -1},
    {"expansion-panel-list", {390, 520}, R"qml(
        CustomExpansionPanelList {
            x: 16; y: 16; width: 358
            expanded: [false, true, true, false, false]
            headerBuilder: Component { Text { property int panelIndex; property bool isExpanded
                leftPadding: 16; topPadding: 14; bottomPadding: 14
                text: "Panel " + panelIndex + (isExpanded ? " (open)" : ""); font: Theme.bodyLarge; color: Theme.bodyColor } }
            body: Component { Rectangle { property int panelIndex; implicitHeight: 60; radius: 10; color: "white"
                Rectangle { width: parent.width; height: 10; color: "white" }
                Text { anchors.centerIn: parent; text: "Body of panel " + parent.panelIndex; font: Theme.bodyMedium } } }
        })qml", nullptr, -1, -1},
};

// Goes through the same message parser as a host's own settings, so the host pictures cover the
// parsing of colours and text styles as well as their drawing. The shared views, the assessment
// screens and the input scenes all use this one message in the host pass.
const char* const kHostScheme = R"json({"apiKey": "key", "userId": "user", "primaryColor": "#7B1FA2",
    "isAppBarTransparent": true, "fontFamily": "Montserrat",
    "theme": {"colors": {"kinora_beige": "#FFE0B2", "kinora_navy": "#004D40", "kinora_black": "#212121",
                         "assessments": "#C2185B", "prescriptions": "#00897B",
                         "session_builder": "#1565C0", "icons_color": "#E65100"},
              "text_styles": {"display_medium": {"font": "Montserrat", "weight": 800, "size": 40},
                              "headline_small": {"font": "Montserrat", "weight": 600, "size": 20}}}})json";

// Spends at least 400 ms of real time, in steps of 20 ms, because image loading does not follow
// the virtual time that advance() moves. Each step settles the view so that whatever arrived is
// taken in. It waits for a fixed time and does not ask whether the pictures are there.
void waitForPictures(kinora::testing::ViewHarness& view) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 400) {
        QTest::qWait(20);
        view.settle();
    }
}


// ---- assessment screens ----
// The screens of the assessments feature over a fake backend (every call takes one virtual
// second). Each scene prepares the backend and the router, gives the QML to load and how much
// virtual time to let pass.

namespace assessment_scenes {

using kinora::Assessment;
using kinora::AvailableAssessmentValue;
using kinora::InitialAssessmentsConfirm;
using Backend = kinora::fakes::FakeAssessmentsRepository;
using kinora::testing::ViewHarness;

const char* const kThumbnail = "file:///work/main/assets/assessments_thumbnail.png";

// The text arguments are taken by value and moved into the record. The designated initialisers
// have to follow the order in which Assessment declares its fields, so a new one must be put in
// its proper place. All samples share one thumbnail and the same five cues.
Assessment sample(std::int64_t id, std::string label, std::string description) {
    Assessment assessment{.id = id, .label = std::move(label), .assessmentThumbnail = kThumbnail,
                          .description = std::move(description)};
    assessment.cues = {"Stand with your feet hip-width apart and your arms by your sides.",
                       "Lower into a squat as far as is comfortable, keeping your heels down.",
                       "Hold for two seconds.", "Return slowly to standing.",
                       "Repeat on the other side."};
    return assessment;
}

// Each id is the position plus one, and the scenes rely on that: sampleList()[0] is id 1, which
// the preview asks for, and sampleList()[4] is id 5, offered as the next assessment. Reordering
// the list changes what those pictures show.
std::vector<Assessment> sampleList() {
    return {sample(1, "Overhead squat", "How deep can you squat with your arms overhead?"),
            sample(2, "Hip hinge", "Bend forward from the hips with a flat back and soft knees."),
            sample(3, "Single leg balance", "Stand on one leg with your eyes closed."),
            sample(4, "Shoulder reach", "Reach behind your back with one hand from above, one from below."),
            sample(5, "Ankle mobility", "Knee-to-wall test."),
            sample(6, "Thoracic rotation", "Rotate your upper back while seated.")};
}

// The loop gives answer i the text "i*10 seconds" and the value "i", so the second one reads "20
// seconds" and has the value "2". The answers name assessment 3, the same id as the sample. The
// {side} mark stays in the question for the screen to deal with.
Assessment bilateralSample() {
    Assessment assessment = sample(3, "Single leg balance", "Stand on one leg with your eyes closed.");
    assessment.isBilateral = true;
    assessment.assessmentType = "Multiple Choice";
    assessment.assessmentQuestion = "How long can you balance on your {side} leg?";
    assessment.answeringDirections = "Close your eyes and count the seconds until you lose balance.";
    for (int i = 1; i <= 4; ++i) {
        assessment.availableAssessmentValues.push_back(
            {.id = i, .description = std::to_string(i * 10) + " seconds", .assessmentId = 3,
             .value = std::to_string(i)});
    }
    return assessment;
}

/// The bilateral sample answered for one side only.
Assessment oneSidedSample() {
    // Only the flag differs from the bilateral sample. The scenes build this record once for the
    // page and again for the answer, so each call has to give the same content for both to ask for
    // the same controller.
    Assessment assessment = bilateralSample();
    assessment.isBilateral = false;
    return assessment;
}

/// Pushes the confirm screen of `record` and gives the QML that shows it as that page.
QString confirmScreen(ViewHarness& view, const InitialAssessmentsConfirm& record) {
    // The push has to come before the key is read, since the key is that of the current page and
    // would otherwise belong to the page below. A key of 5 gives the QML key '1/5'. Nothing is
    // loaded here: the caller passes the returned text to the view.
    auto router = view.store().read(kinora::routerProvider);
    router->push("/assessment-confirm-screen", std::any(record));
    return QStringLiteral("AssessmentConfirmScreen { page: ({ key: '1/%1' }) }").arg(router->currentPage().key);
}

/// Chooses `value` for `assessment` as its input would and confirms it.
void answer(ViewHarness& view, const Assessment& assessment, const std::string& value) {
    // The value is a one-based number in text form: "2" becomes position 1. A value of "0" wraps
    // around to a huge index, which at() turns into an exception, as it does for a number past the
    // last answer. The choice is set first because confirm() takes no answer of its own.
    auto& controller = view.store().notifier(kinora::assessmentConfirmControllerProvider(assessment));
    controller.setAssessmentValue(assessment.availableAssessmentValues.at(std::stoul(value) - 1));
    controller.confirm();
}

// One picture of an assessment screen, made in a fixed order: `prepare` fills the backend and
// router and returns the QML, the view loads it, `wait` passes, `act` runs, `waitAfter` passes,
// and the picture is taken. Inside this namespace the name hides the outer Scene, which has no
// such steps.
struct Scene {
    const char* name;
    // Runs before the view is loaded, so data put in the backend is there when the screen first
    // asks for it. It is called once per colour scheme, each time with a new view and a new
    // backend.
    std::function<QString(ViewHarness&, Backend&)> prepare;
    kinora::Duration wait;
    /// Runs once the view is loaded and the wait has passed.
    std::function<void(ViewHarness&)> act = nullptr;
    // Virtual time between `act` and the picture. It is used only when `act` is set, and zero
    // takes the picture without letting further virtual time pass.
    kinora::Duration waitAfter{};
};

/// The one-sided sample's confirm screen (with `next` offered after it), answered once it shows;
/// the backend refuses the submission with `refusal` when one is given.
Scene answeredScene(const char* name, kinora::Duration waitAfter, std::optional<Assessment> next = std::nullopt,
                    std::optional<std::string> refusal = std::nullopt) {
    // The optional values are moved into the closure, which then keeps them for good. Since
    // `prepare` runs again for the second scheme, its body copies `next` into the record and must
    // not move it out.
    return {name,
            [next = std::move(next), refusal = std::move(refusal)](ViewHarness& view, Backend& backend) {
                if (refusal) {
                    // The key is the name of the backend call that is to fail, and the value is
                    // the message it fails with. It is set before the screen loads, well ahead of
                    // the submission that `act` starts.
                    backend.failures = {{"submitAssessmentValue", *refusal}};
                }
                // With a `next` assessment the page has one to offer after this one, and without
                // it this is the last. The wait after the answer decides what is seen: 300 ms
                // falls inside the one-second submission, while a full second lets it finish or
                // fail.
                return confirmScreen(view, {.assessment = oneSidedSample(), .nextAssessment = next});
            },
            std::chrono::milliseconds(100),
            [](ViewHarness& view) { answer(view, oneSidedSample(), "3"); },
            waitAfter};
}

const std::vector<Scene>& scenes() {
    // Built on the first call and shared by both scheme passes, so a scene must not keep state
    // from one run to the next. The last entry uses a refusal of 100,000 characters to show how
    // the alert lays out a message far longer than the screen.
    static const std::vector<Scene> all{
        {"assessments-list",
         [](ViewHarness&, Backend& backend) {
             // Six assessments are listed, and those with ids 2 and 5 have an answer, so the
             // picture shows both states. The two seconds of waiting leave room for two backend
             // calls made one after the other.
             backend.assessments = sampleList();
             backend.answers = {{.assessmentId = 2}, {.assessmentId = 5}};
             return QStringLiteral("AssessmentsListScreen {}");
         },
         std::chrono::seconds(2)},
        {"assessments-loading-list",
         [](ViewHarness&, Backend&) { return QStringLiteral("AssessmentsListScreen {}"); },
         std::chrono::milliseconds(400)},
        {"assessment-preview",
         [](ViewHarness&, Backend& backend) {
             // Stored under id 1 to match the assessmentId in the page parameters below. No route
             // is pushed for this screen, so its page key is written out by hand.
             backend.single[1] = sampleList()[0];
             return QStringLiteral("AssessmentPreviewScreen { page: ({ key: '1/1', parameters: { assessmentId: '1' } }) }");
         },
         std::chrono::seconds(1)},
        {"assessment-preview-loading",
         [](ViewHarness&, Backend&) {
             // The backend needs no data here: the picture is taken after 400 ms, while the
             // one-second call is still running. The loading list above works in the same way.
             return QStringLiteral("AssessmentPreviewScreen { page: ({ key: '1/1', parameters: { assessmentId: '1' } }) }");
         },
         std::chrono::milliseconds(400)},
        {"assessment-confirm",
         [](ViewHarness& view, Backend&) {
             // The same record goes to the controller and to the page, so the screen opens with
             // "20 seconds" already chosen. The answer is set but not confirmed, which keeps the
             // screen on its question.
             const Assessment assessment = bilateralSample();
             view.store().notifier(kinora::assessmentConfirmControllerProvider(assessment))
                 .setAssessmentValue(assessment.availableAssessmentValues[1]);
             return confirmScreen(view, {.assessment = assessment});
         },
         std::chrono::milliseconds(100)},
        {"assessment-confirm-unknown-type",
         [](ViewHarness& view, Backend&) {
             // The hip hinge sample gets the type "Slider", which none of the other samples uses,
             // and it has no answers to choose from.
             Assessment assessment = sampleList()[1];
             assessment.assessmentType = "Slider";
             return confirmScreen(view, {.assessment = assessment});
         },
         std::chrono::milliseconds(100)},
        {"assessment-switch-sides",
         [](ViewHarness& view, Backend&) { return confirmScreen(view, {.assessment = bilateralSample()}); },
         std::chrono::milliseconds(100),
         [](ViewHarness& view) { answer(view, bilateralSample(), "2"); }},
        answeredScene("assessment-confirm-submitting", std::chrono::milliseconds(300)),
        answeredScene("assessment-complete-dialog", std::chrono::seconds(1), sampleList()[4]),
        answeredScene("assessment-complete-dialog-last", std::chrono::seconds(1)),
        answeredScene("assessment-error-alert", std::chrono::seconds(1), std::nullopt,
                      "The assessment could not be stored."),
        answeredScene("assessment-error-alert-long", std::chrono::seconds(1), std::nullopt, std::string(100'000, 'x')),
    };
    return all;
}

/// Renders every assessment scene to DIR/<scheme>-<scene>.png; gives the number of failures.
int render(const QDir& dir, bool hostScheme, const char* hostMessage) {
    // A scene adds at most one failure, since each failing step moves on to the next scene. The
    // count goes back to main(), which adds it to its own.
    int failures = 0;
    for (const Scene& scene : scenes()) {
        // The backend needs the event loop that belongs to the view, so it can only be made once
        // the view exists. This outer pointer is shared with the override below, which fills it
        // in, and that lets the loop body reach the same backend the screens use.
        auto backend = std::make_shared<std::shared_ptr<Backend>>();
        ViewHarness view({kinora::assessmentRepositoryProvider.overrideWith([backend](kinora::Ref& ref) {
                             *backend = std::make_shared<Backend>(ref.loop());
                             return std::static_pointer_cast<kinora::IAssessmentsRepository>(*backend);
                         })},
                         {390, 844});
        // Both schemes send a message here, unlike the shared views, which send none in the
        // default pass. The default one holds just the keys, so the built-in colours stay.
        kinora::ModuleKeysUpdate keys = kinora::parseModuleKeysMessage(
            hostScheme ? hostMessage : R"({"apiKey": "key", "userId": "user"})");
        keys.startingPage = "assessments";
        view.store().notifier(kinora::moduleKeysManagerProvider).updateModuleKeys(keys);
        // The result is dropped on purpose: reading the provider runs the override, and that
        // creates the backend. Without this line the pointer dereferenced in the next one would
        // still be null.
        view.store().read(kinora::assessmentRepositoryProvider);
        const QString qml = scene.prepare(view, **backend);
        QQuickItem* root = view.load(QStringLiteral("import QtQuick\nimport Kinora\n") + qml);
        if (root == nullptr) {
            ++failures;
            continue;
        }
        // Virtual time decides how far the backend calls have come, so the same state is reached
        // on each run whatever the speed of the machine.
        view.advance(scene.wait);
        if (scene.act) {
            scene.act(view);
            view.advance(scene.waitAfter);
        }
        // Real time is spent last, once the screen is in its final state, so that the images this
        // state brings in can load too.
        waitForPictures(view);
        const QString path = dir.absoluteFilePath(
            QStringLiteral("%1-%2.png").arg(hostScheme ? "host" : "default", scene.name));
        if (!view.grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
            continue;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return failures;
}

}  // namespace assessment_scenes

}  // namespace

int main(int argc, char** argv) {
    kinora::qt::selectMediaBackend();  // the module's video backend, for the video scenes
    QGuiApplication app(argc, argv);
    kinora::qt::useMediaAdapters(kinora::qt::linkedMediaAdapters());
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the shared views to PNG files."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder for the pictures."),
                                 QStringLiteral("DIR"), QStringLiteral("gallery"));
    parser.addOption(out);
    // Runs once for the process, before the first ViewHarness is made.
    kinora::testing::prepareViewProcess();

    const QCommandLineOption video(QStringLiteral("video"),
                                   QStringLiteral("A local video file for the video scenes."),
                                   QStringLiteral("FILE"));
    parser.addOption(video);
    // Every option has to be added before this call, because it ends the program on an option it
    // does not know. It also does so after printing the text for --help.
    parser.process(app);
    const QDir dir(parser.value(out));
    // Missing parent folders are made as well, and a folder that already exists counts as success,
    // so a second run writes over the earlier pictures.
    if (!QDir().mkpath(dir.absolutePath())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dir.absolutePath()));
        return 1;
    }
    int failures = 0;
    for (const bool hostScheme : {false, true}) {
        for (const Scene& scene : kScenes) {
            // Each scene gets a view of its own, so settings, controllers and loaded items from
            // one picture cannot show up in the next.
            kinora::testing::ViewHarness view({}, scene.size);
            // The scheme is set before loading, so the items are created with the host's colours
            // and fonts. The default pass sends no message at all.
            if (hostScheme) {
                view.store().notifier(kinora::moduleKeysManagerProvider)
                    .updateModuleKeys(kinora::parseModuleKeysMessage(kHostScheme));
            }
            const QString qml = QStringLiteral("import QtQuick\nimport Kinora\n") + QString::fromUtf8(scene.qml);
            QQuickItem* root = view.load(qml);
            if (root == nullptr) {
                // A scene that does not load is counted and passed over, so one broken view does
                // not cost the other pictures.
                ++failures;
                continue;
            }
            // Several scenes give their root no size of their own, so it is made to fill the
            // window here.
            root->setSize(scene.size);
            view.advance(1s);
            waitForPictures(view);
            // The scheme goes in front to keep the two passes apart: the scene "buttons" gives
            // default-buttons.png and host-buttons.png. Scene names must therefore differ across
            // all three tables.
            const QString path = dir.absoluteFilePath(
                QStringLiteral("%1-%2.png").arg(hostScheme ? "host" : "default", scene.name));
            if (!view.grab().save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                ++failures;
                continue;
            }
            std::printf("%s\n", qPrintable(path));
        }
        failures += assessment_scenes::render(dir, hostScheme, kHostScheme);
    }
    const std::string videoUrl =
        parser.isSet(video) ? QUrl::fromLocalFile(QFileInfo(parser.value(video)).absoluteFilePath()).toString().toStdString()
                            : std::string();
    for (const bool hostScheme : {false, true}) {
        for (const InputScene& scene : kInputScenes) {
            // The video service is replaced before anything can ask for it, so the video slider
            // gets its player from a local file and not over the network.
            kinora::testing::ViewHarness view(
                {kinora::videoServiceProvider.overrideWithValue(
                    std::shared_ptr<kinora::VideoPlayerService>(std::make_shared<LocalVideoService>()))},
                scene.size);
            if (hostScheme) {
                view.store().notifier(kinora::moduleKeysManagerProvider)
                    .updateModuleKeys(kinora::parseModuleKeysMessage(kHostScheme));
            }
            const bool noVideo = QString::fromLatin1(scene.name).endsWith(QLatin1String("no-video"));
            // A scene without a type still gets a record, but a null pointer must not reach the
            // string field, hence the empty text.
            const kinora::Assessment assessment =
                sampleAssessment(scene.type != nullptr ? scene.type : "", noVideo ? std::string() : videoUrl);
            // The answer is chosen before the input exists, so the input shows it from the start.
            // The controller is asked for with the same record that the input receives further
            // down.
            if (scene.chosen >= 0) {
                view.store().notifier(kinora::assessmentConfirmControllerProvider(assessment))
                    .setAssessmentValue(assessment.availableAssessmentValues[static_cast<std::size_t>(scene.chosen)]);
            }
            // The scene is wrapped in a page, which makes the page the root and the input its
            // first child. The lookup below depends on this, so nothing may be put ahead of the
            // scene inside the page.
            const QString qml = QStringLiteral("import QtQuick\nimport Kinora\nRectangle { color: \"#FCFBFB\"\n") +
                                QString::fromUtf8(scene.qml) + QStringLiteral("\n}");
            QQuickItem* root = view.load(qml);
            if (root == nullptr) {
                ++failures;
                continue;
            }
            root->setSize(scene.size);
            QQuickItem* input = root->childItems().isEmpty() ? nullptr : root->childItems().front();
            // Only typed scenes are stretched to the window and given a record. The expansion
            // panel list keeps the position and the width of 358 from its QML, and it has no use
            // for an assessment.
            if (input != nullptr && scene.type != nullptr) {
                input->setSize(scene.size);
                // The record is passed after loading, as a property wrapped in a handle that QML
                // can hold. The video, if there is one, can only start opening from here on, which
                // is why the waits come later.
                input->setProperty("assessment", kinora::qt::RecordHandle<kinora::Assessment>::wrap(assessment));
            }
            view.advance(1s);
            waitForPictures(view);
            // The search goes through all descendants of the page and finds nothing in scenes
            // without a video slider, which then skip the extra waiting.
            if (auto* player = root->findChild<kinora::qt::VideoSliderModel*>(); player != nullptr) {
                // The player opens in real time.
                QElapsedTimer waited;
                waited.start();
                // Ends as soon as the state is no longer Loading, whether the player opened or
                // failed, and after five seconds at the latest. The picture is taken in each of
                // these cases.
                while (player->loadState() == kinora::qt::LoadState::Loading && waited.elapsed() < 5000) {
                    QTest::qWait(50);
                    view.settle();
                }
                // Seeking comes after the loading wait, because a position is of use only once the
                // video is open. The one scene that asks for it goes to 12 seconds, and -1 leaves
                // the player where it is.
                if (scene.seekTo >= 0) {
                    player->seek(scene.seekTo);
                }
                // Two waits give the player at least 800 ms of real time to deliver and draw the
                // frame at the new position.
                waitForPictures(view);
                waitForPictures(view);
            }
            const QString path = dir.absoluteFilePath(
                QStringLiteral("%1-%2.png").arg(hostScheme ? "host" : "default", scene.name));
            if (!view.grab().save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                ++failures;
                continue;
            }
            std::printf("%s\n", qPrintable(path));
        }
    }
    // One failed scene is enough for exit code 1, even though the other pictures have been written
    // and their paths printed. A script can thus rely on the code and need not count files.
    return failures == 0 ? 0 : 1;
}
