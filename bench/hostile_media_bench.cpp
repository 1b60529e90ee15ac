// One request of the module's media or API path against a hostile server, on the Qt event loop,
// reporting what came of it, how long the event loop was ever kept from running (a 10 ms timer
// measures the longest gap between its ticks) and the process's memory.
//
//     kinora_hostile_media_bench api <url> [seconds]     the API client with the answer cap
//     kinora_hostile_media_bench video <url> [seconds]   the video service: cache, then player
//
// bench/hostile_media.sh runs it against bench/hostile_media_server.py.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "common/video/video_player_service.h"
#include "core/async/task.h"
#include "core/error/error_text.h"
#include "platform/qt/media/qt_media_adapters.h"
#include "platform/qt/media_adapters.h"
#include "platform/qt/media_backend.h"
#include "platform/qt/qt_file_cache.h"
#include "platform/qt/qt_http_client.h"
#include "services/answer_limits.h"

namespace {

using namespace kinora;

/// A field of /proc/self/status in KiB ("VmHWM", "VmRSS").
long statusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

Task<std::string> openVideo(VideoPlayerService& service, std::string url,
                            std::shared_ptr<VideoPlayer>& kept) {
    kept = co_await service.getControllerForVideo(std::move(url));
    co_await kept->initialize();
    co_return "ready: " + kept->source();
}

Task<std::string> callApi(HttpClient& client) {
    const HttpResponse response = co_await client.get("", {});
    co_return "answered " + std::to_string(response.body.size()) + " bytes";
}

}  // namespace

int main(int argc, char** argv) {
    qt::selectMediaBackend();
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s api|video <url> [seconds]\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    const std::string url = argv[2];
    const int seconds = argc > 3 ? std::atoi(argv[3]) : 30;
    const long rssAtStart = statusKiB("VmRSS");

    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longestStall = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestStall = std::max(longestStall, now - lastTick);
        lastTick = now;
    });
    ticks.start(10);

    std::string outcome = "no outcome";
    qint64 settledAt = -1;
    const auto settle = [&](std::string text) {
        outcome = std::move(text);
        settledAt = clock.elapsed();
    };

    QTemporaryDir cacheDir;
    QNetworkAccessManager network;
    qt::useMediaAdapters(qt::linkedMediaAdapters());
    auto cache = std::make_shared<qt::QtFileCache>(cacheDir.path());
    CachedVideoPlayerService service(cache, qt::mediaAdapters()->videoPlayers(), VideoPlayerOptions{});
    QtHttpClient client(&network, HttpClientConfig{.baseUrl = url, .maxBodyBytes = kMaxBackendAnswerBytes});
    std::shared_ptr<VideoPlayer> player;

    TaskHandle running;
    if (mode == "api") {
        running = start(callApi(client), settle, [&](std::exception_ptr e) { settle("failed: " + errorText(e)); });
    } else if (mode == "video") {
        running = start(openVideo(service, url, player), settle,
                        [&](std::exception_ptr e) { settle("failed: " + errorText(e)); });
    } else {
        std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
        return 2;
    }
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const qint64 lastGap = clock.elapsed() - lastTick;  // a stall that the quit cut short
    std::printf("outcome: %s\n", outcome.c_str());
    std::printf("settled after: %lld ms\n", static_cast<long long>(settledAt));
    std::printf("longest stall: %lld ms\n", static_cast<long long>(std::max(longestStall, lastGap)));
    std::printf("peak memory: %ld KiB (at start %ld KiB, growth %ld KiB)\n", statusKiB("VmHWM"), rssAtStart,
                statusKiB("VmHWM") - rssAtStart);
    if (player) {
        player->dispose();
    }
    return 0;
}
