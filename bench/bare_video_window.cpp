// The reference for the players' cost: a bare Qt Quick window that plays one video in a loop
// (MediaPlayer and VideoOutput, nothing else) in a square as wide as the players show theirs.
// It prints its CPU time and memory after `warm-up` seconds of playback and again `seconds`
// later ("usage start" / "usage end", host/process_usage.h), then quits.
//
//     kinora_bare_video_window <video file> [seconds=20] [warm-up=3]
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

#include "host/process_usage.h"

namespace {

constexpr auto kScene = R"(import QtQuick
import QtMultimedia
Rectangle {
    property alias source: player.source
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
})";

}  // namespace

int main(int argc, char** argv) {
    // The backend the module's players use (see src/platform/qt/media_backend.h).
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", QByteArrayLiteral("ffmpeg"));
    }
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <video file> [seconds=20] [warm-up=3]\n", argv[0]);
        return 2;
    }
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 20;
    const int warmUp = argc > 3 ? std::atoi(argv[3]) : 3;
    QQuickWindow window;
    window.resize(390, 844);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl());
    const QUrl video = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1]));
    auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties({{QStringLiteral("source"), video}}));
    if (item == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    item->setParentItem(window.contentItem());
    item->setSize(window.size());
    window.show();
    QTimer::singleShot(warmUp * 1000, &app, [] { kinora::host::reportUsageNow("start"); });
    QTimer::singleShot((warmUp + seconds) * 1000, &app, [] {
        kinora::host::reportUsageNow("end");
        QGuiApplication::quit();
    });
    return QGuiApplication::exec();
}
