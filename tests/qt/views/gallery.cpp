// kinora-gallery --out DIR: renders every shared view with sample data, in the built-in theme
// and in one host colour scheme, to DIR/<scheme>-<view>.png, and prints the paths. Run it under
// a display with OpenGL (xvfb-run -a) to see the blurred effects; on the offscreen platform
// the software renderer draws their plain stand-ins.

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <string>

#include "persistence/module_keys_manager.h"
#include "view_harness.h"

using namespace std::chrono_literals;

namespace {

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
                    tapAction: function() {}; shadowOffsetY: 6; shadowBlur: 12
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
};

const char* const kHostScheme = R"json({"apiKey": "key", "userId": "user", "primaryColor": "#7B1FA2",
    "isAppBarTransparent": true, "fontFamily": "Montserrat",
    "theme": {"colors": {"kinora_beige": "#FFE0B2", "kinora_navy": "#004D40", "kinora_black": "#212121",
                         "assessments": "#C2185B", "prescriptions": "#00897B",
                         "session_builder": "#1565C0", "icons_color": "#E65100"},
              "text_styles": {"display_medium": {"font": "Montserrat", "weight": 800, "size": 40},
                              "headline_small": {"font": "Montserrat", "weight": 600, "size": 20}}}})json";

void waitForPictures(kinora::testing::ViewHarness& view) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 400) {
        QTest::qWait(20);
        view.settle();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the shared views to PNG files."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder for the pictures."),
                                 QStringLiteral("DIR"), QStringLiteral("gallery"));
    parser.addOption(out);
    parser.process(app);
    kinora::testing::prepareViewProcess();

    const QDir dir(parser.value(out));
    if (!QDir().mkpath(dir.absolutePath())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dir.absolutePath()));
        return 1;
    }
    int failures = 0;
    for (const bool hostScheme : {false, true}) {
        for (const Scene& scene : kScenes) {
            kinora::testing::ViewHarness view({}, scene.size);
            if (hostScheme) {
                view.store().notifier(kinora::moduleKeysManagerProvider)
                    .updateModuleKeys(kinora::parseModuleKeysMessage(kHostScheme));
            }
            const QString qml = QStringLiteral("import QtQuick\nimport Kinora\n") + QString::fromUtf8(scene.qml);
            QQuickItem* root = view.load(qml);
            if (root == nullptr) {
                ++failures;
                continue;
            }
            root->setSize(scene.size);
            view.advance(1s);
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
    }
    return failures == 0 ? 0 : 1;
}
