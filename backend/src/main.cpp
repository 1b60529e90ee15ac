// kinora-sample-backend: a small REST service with SQLite storage and its own media, for
// development, demos and end-to-end tests of the Kinora module.
#include "api.h"
#include "http.h"
#include "media.h"
#include "store.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <sys/socket.h>
#include <unistd.h>

using namespace kinora::backend;

namespace {

int signalFds[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalFds[0], &byte, 1);
}

QString defaultMediaDir() {
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList candidates = {appDir + QStringLiteral("/media"),
                                    appDir + QStringLiteral("/../share/kinora-sample-backend/media"),
                                    QStringLiteral(KINORA_BACKEND_SOURCE_MEDIA_DIR)};
    for (const auto& dir : candidates)
        if (QDir(dir).exists()) return QDir(dir).absolutePath();
    return candidates.back();
}

// The database lives in the user's data folder; without one, in the working folder.
QString defaultDatabasePath(bool createFolder) {
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!dataDir.isEmpty() && (!createFolder || QDir().mkpath(dataDir))) return dataDir + QStringLiteral("/kinora-sample.db");
    return QStringLiteral("kinora-sample.db");
}

std::string readSeed() {
    QFile file(QStringLiteral(":/kinora-backend/seed.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kinora-sample-backend"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sample REST backend for the Kinora module."));
    parser.addHelpOption();
    const QCommandLineOption hostOption(QStringLiteral("host"), QStringLiteral("Address to listen on (default 127.0.0.1)."),
                                        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on; 0 picks a free one (default 8787)."),
                                        QStringLiteral("port"), QStringLiteral("8787"));
    const QCommandLineOption keyOption(QStringLiteral("api-key"), QStringLiteral("Key that clients send as \"Apikey <key>\" (default demo-key)."),
                                       QStringLiteral("key"), QStringLiteral("demo-key"));
    const QCommandLineOption dbOption(QStringLiteral("db"), QStringLiteral("SQLite database file (default %1).").arg(defaultDatabasePath(false)),
                                      QStringLiteral("file"));
    const QCommandLineOption mediaOption(QStringLiteral("media-dir"), QStringLiteral("Folder of the served media (default %1).").arg(defaultMediaDir()),
                                         QStringLiteral("dir"));
    const QCommandLineOption publicUrlOption(QStringLiteral("public-url"),
                                             QStringLiteral("Base of the media URLs in answers, e.g. http://192.168.1.5:8787 (default: the listening address)."),
                                             QStringLiteral("url"));
    parser.addOptions({hostOption, portOption, keyOption, dbOption, mediaOption, publicUrlOption});
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        std::cerr << "invalid --port\n";
        return 2;
    }
    const QHostAddress host(parser.value(hostOption));
    if (host.isNull()) {
        std::cerr << "invalid --host\n";
        return 2;
    }
    const std::string apiKey = parser.value(keyOption).toStdString();
    if (apiKey.empty()) {
        std::cerr << "--api-key must not be empty\n";
        return 2;
    }
    const QString dbPath = parser.isSet(dbOption) ? parser.value(dbOption) : defaultDatabasePath(true);
    const QString mediaDir = parser.isSet(mediaOption) ? parser.value(mediaOption) : defaultMediaDir();

    MediaLibrary media(mediaDir);
    if (!media.isValid()) std::cerr << "warning: media folder " << mediaDir.toStdString() << " not found\n";

    try {
        Store store(dbPath, readSeed());
        std::string publicUrl = parser.value(publicUrlOption).toStdString();
        while (!publicUrl.empty() && publicUrl.back() == '/') publicUrl.pop_back();
        Api api(store, media, ApiSettings{apiKey, publicUrl});
        HttpServer server([&api](const HttpRequest& request) { return api.handle(request); });
        const quint16 actualPort = server.listen(host, static_cast<quint16>(port));
        if (actualPort == 0) {
            std::cerr << "cannot listen on " << host.toString().toStdString() << ":" << port << "\n";
            return 1;
        }
        const bool wildcard = host == QHostAddress::Any || host == QHostAddress::AnyIPv4 || host == QHostAddress::AnyIPv6;
        const QString hostText = host.protocol() == QAbstractSocket::IPv6Protocol
                                     ? QStringLiteral("[%1]").arg(host.toString())
                                     : host.toString();
        const std::string listenUrl = "http://" + hostText.toStdString() + ":" + std::to_string(actualPort);
        if (!parser.isSet(publicUrlOption) && !wildcard) api.setPublicBaseUrl(listenUrl);

        // SIGINT/SIGTERM end the event loop, so the database is closed cleanly.
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalFds) == 0) {
            std::signal(SIGINT, onSignal);
            std::signal(SIGTERM, onSignal);
        }
        QSocketNotifier notifier(signalFds[1], QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });

        std::cout << "listening on " << listenUrl << std::endl;
        const int code = QCoreApplication::exec();
        std::cerr << "stopped\n";
        return code;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 1;
    }
}
