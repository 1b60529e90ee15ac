// The reference for the players' cost: a bare Qt Quick window that plays one video in a loop
// (MediaPlayer and VideoOutput, nothing else) in a square as wide as the players show theirs.
// It prints its CPU time and memory after `warm-up` seconds of playback and again `seconds`
// later ("usage start" / "usage end", host/process_usage.h), then quits.
//
// With `ui` it also draws what any player screen needs around its video, in plain Qt Quick: a
// heading, a countdown that ticks every second, a caption row, three round buttons and a rounded
// panel with three more, one of them with a picture. That is the floor for a player on the same
// renderer: every kind of thing drawn costs the software rasteriser a shader of its own.
//
//     kinora_bare_video_window <video file> [seconds=20] [warm-up=3] [plain|ui] [tour steps]
//
// With tour steps (host/tour.h: `frames:`, `mark:`, `quit`, …) it walks them instead of timing
// the marks itself: bench/start_instructions.sh counts a number of frames under callgrind, where
// seconds mean nothing.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/process_usage.h"
#include "host/tour.h"

namespace {

constexpr auto kScene = R"(import QtQuick
import QtMultimedia
Rectangle {
    id: root
    property alias source: player.source
    property bool ui: false
    property url picture
    color: "white"
    MediaPlayer {
        id: player
        loops: MediaPlayer.Infinite
        videoOutput: output
        // Qt 6.4's FFmpeg backend stops at the end whatever `loops` says: start again, a moment
        // later, as the module's players do.
        onMediaStatusChanged: if (mediaStatus === MediaPlayer.EndOfMedia) Qt.callLater(restart)
        function restart() { setPosition(0); play() }
    }
    VideoOutput {
        id: output
        x: 16; y: 200; width: 343; height: 343
        fillMode: VideoOutput.PreserveAspectCrop
    }
    Component.onCompleted: player.play()
    component RoundButton: Rectangle {
        property alias glyph: label.text
        width: 48; height: 48; radius: 24
        color: "white"; border.color: "#e0e0e0"
        Text { id: label; anchors.centerIn: parent; font.pixelSize: 20; color: "#1a2a4a" }
    }
    Loader {
        anchors.fill: parent
        active: parent.ui
        sourceComponent: Item {
            RoundButton { x: 16; y: 48; glyph: "←" }
            RoundButton { x: 326; y: 48; glyph: "♪" }
            RoundButton { x: 326; y: 104; glyph: "i" }
            Text { x: 0; y: 62; width: 390; horizontalAlignment: Text.AlignHCenter; text: "WARM-UP"; font.pixelSize: 13 }
            Text { x: 0; y: 130; width: 390; horizontalAlignment: Text.AlignHCenter; text: "Ankle Rock"
                   font.pixelSize: 24; font.bold: true; color: "#1a2a4a" }
            Text {
                property int secondsLeft: 30
                x: 0; y: 170; width: 390; horizontalAlignment: Text.AlignHCenter
                text: "0:" + (secondsLeft < 10 ? "0" : "") + secondsLeft
                font.pixelSize: 40; font.bold: true; color: "#c0603a"
                Timer { interval: 1000; running: true; repeat: true; onTriggered: parent.secondsLeft = (parent.secondsLeft + 59) % 60 }
            }
            Text { x: 16; y: 560; text: "Strength"; font.pixelSize: 13 }
            Text { x: 280; y: 560; text: "Move 1 of 21"; font.pixelSize: 13 }
            Rectangle {
                x: 16; y: 590; width: 358; height: 124; radius: 24; color: "#efe9e3"
                RoundButton { x: 70; y: 38; glyph: "⏮" }
                Rectangle {
                    x: 135; y: 18; width: 88; height: 88; radius: 44; color: "white"
                    Image { anchors.centerIn: parent; width: 40; height: 40; source: root.picture; fillMode: Image.PreserveAspectCrop }
                }
                RoundButton { x: 240; y: 38; glyph: "⏭" }
            }
        }
    }
})";

}  // namespace

int main(int argc, char** argv) {
    // The backend the module's players use (see src/platform/qt/media_backend.h).
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", QByteArrayLiteral("ffmpeg"));
    }
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <video file> [seconds=20] [warm-up=3] [plain|ui] [tour steps]\n", argv[0]);
        return 2;
    }
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 20;
    const int warmUp = argc > 3 ? std::atoi(argv[3]) : 3;
    const bool ui = argc > 4 && std::strcmp(argv[4], "ui") == 0;
    QQuickWindow window;
    window.resize(390, 844);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl(QStringLiteral("bare_video_window.qml")));
    if (!component.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    const QUrl video = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1]));
    auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("source"), video},
         {QStringLiteral("ui"), ui},
         {QStringLiteral("picture"), QUrl::fromLocalFile(QStringLiteral(KINORA_BENCH_PICTURE))}}));
    if (item == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    item->setParentItem(window.contentItem());
    item->setSize(window.size());
    window.show();
    if (argc > 5) {
        kinora::host::Tour tour(window, QString::fromLocal8Bit(argv[5]).split(QLatin1Char(',')), QString());
        QObject::connect(&tour, &kinora::host::Tour::finished, &app, [](bool completed) {
            QCoreApplication::exit(completed ? 0 : 2);
        });
        tour.start();
        return QGuiApplication::exec();
    }
    QTimer::singleShot(warmUp * 1000, &app, [] { kinora::host::reportUsageNow("start"); });
    QTimer::singleShot((warmUp + seconds) * 1000, &app, [] {
        kinora::host::reportUsageNow("end");
        QGuiApplication::quit();
    });
    return QGuiApplication::exec();
}
