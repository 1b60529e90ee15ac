// kinora-sample-backend: a small REST service with SQLite storage and its own media, for
// development, demos and end-to-end tests of the Kinora module.
#include "api.h"
#include "connection_guard.h"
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

#include <chrono>
#include <csignal>
#include <optional>
#include <cstdio>
#include <iostream>
#include <sys/socket.h>
#include <unistd.h>

using namespace kinora::backend;

namespace {

// Ends of a socket pair that main opens: onSignal writes to element 0 and main's notifier watches
// element 1. They are global because a signal handler receives nothing but the signal number.
int signalFds[2] = {-1, -1};

// Runs in signal context, where few calls are allowed. write() is one of them and Qt's are not, so
// the handler only sends a byte and leaves quitting to the event loop. The result is dropped
// because nothing useful could be done about it here.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalFds[0], &byte, 1);
}

// Found from the program's own place only, so an installed program never reaches into the tree it
// was built in: the build tree links media/ beside the program, an install has share/ beside bin/.
QString defaultMediaDir() {
    // Needs the QCoreApplication object to exist already, so call this only after main has created
    // it.
    const QString appDir = QCoreApplication::applicationDirPath();
    // Order matters: a media folder beside the program wins over the share folder.
    const QStringList candidates = {appDir + QStringLiteral("/media"),
                                    appDir + QStringLiteral("/../share/kinora-sample-backend/media")};
    for (const auto& dir : candidates)
        if (QDir(dir).exists()) return QDir(dir).absolutePath();
    // Neither folder exists. The share path is still returned so that main's warning can name a
    // concrete place; cleanPath resolves the "..", turning /opt/x/bin/../share into /opt/x/share.
    return QDir::cleanPath(candidates.back());
}

// The database lives in the user's data folder; without one, in the working folder.
QString defaultDatabasePath() {
    // This path contains the application name, so main must set the name before calling here.
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath also succeeds when the folder is already there, so only a folder that cannot be made
    // leads to the fallback.
    if (!dataDir.isEmpty() && QDir().mkpath(dataDir)) return dataDir + QStringLiteral("/kinora-sample.db");
    return QStringLiteral("kinora-sample.db");
}

// main compares the chosen key with this value before listening on a non-loopback address, so the
// fallback and that check must keep sharing one constant.
constexpr const char* kDefaultKey = "demo-key";
constexpr const char* kKeyVariable = "KINORA_BACKEND_API_KEY";

// The key, from the first of: --api-key-file, --api-key, the environment variable, the default.
std::optional<std::string> chooseApiKey(const QCommandLineParser& parser, const QCommandLineOption& keyOption,
                                        const QCommandLineOption& keyFileOption) {
    // Returns nothing after printing the reason, which main turns into exit code 2. An empty key
    // is not caught here but by main, whichever source it came from.
    if (parser.isSet(keyFileOption)) {
        // Two explicit keys are an error rather than a matter of precedence, so a user never
        // wonders which one is in force.
        if (parser.isSet(keyOption)) {
            std::cerr << "give either --api-key or --api-key-file, not both\n";
            return std::nullopt;
        }
        QFile file(parser.value(keyFileOption));
        if (!file.open(QIODevice::ReadOnly)) {
            std::cerr << "cannot read the key file " << file.fileName().toStdString() << "\n";
            return std::nullopt;
        }
        // Only a warning: the key is used all the same.
        if (file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther))
            std::cerr << "warning: the key file can be read by other users (chmod 600 it)\n";
        // Reads one line of bounded length and trims it, so the newline an editor adds does not
        // become part of the key: "abc\n" gives "abc". An empty file gives an empty key.
        return QString::fromUtf8(file.readLine(4096)).trimmed().toStdString();
    }
    // Tested with isSet, not by content: an empty --api-key is passed on and rejected by main
    // instead of quietly falling through to the environment or the default.
    if (parser.isSet(keyOption)) return parser.value(keyOption).toStdString();
    // A variable set to nothing counts as unset here, and the default key applies.
    const QByteArray fromEnvironment = qgetenv(kKeyVariable);
    if (!fromEnvironment.isEmpty()) return fromEnvironment.toStdString();
    return std::string(kDefaultKey);
}

// Converts an option's seconds to milliseconds, fractions included: "2.5" gives 2500, while "abc",
// "-1" and "3601" give nothing. Zero is refused unless asked for, because a guard timer started
// with 0 would fire at the next turn of the event loop; for --yield-after it is a meaningful
// value.
std::optional<std::chrono::milliseconds> parseSeconds(const QString& text, bool zeroAllowed = false) {
    bool ok = false;
    const double seconds = text.toDouble(&ok);
    if (!ok || seconds < 0 || (seconds == 0 && !zeroAllowed) || seconds > 3600) return std::nullopt;
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

// Reads the seed from the Qt resources built into the program, not from disk. A resource that
// cannot be opened yields an empty string, not an error.
std::string readSeed() {
    QFile file(QStringLiteral(":/kinora-backend/seed.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

} // namespace

// Checks all options before opening the database or a socket. Bad arguments end with code 2; a
// failed listen or an exception during set-up ends with 1; otherwise the event loop's code is
// returned.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kinora-sample-backend"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sample REST backend for the Kinora module."));
    parser.addHelpOption();
    // Options with a default value can be read without asking whether they were given; the ones
    // without (key, database, media folder, public URL) are tested with isSet. The help texts
    // repeat the defaults by hand, so change both together.
    const QCommandLineOption hostOption(QStringLiteral("host"), QStringLiteral("Address to listen on (default 127.0.0.1)."),
                                        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on; 0 picks a free one (default 8787)."),
                                        QStringLiteral("port"), QStringLiteral("8787"));
    const QCommandLineOption keyOption(QStringLiteral("api-key"),
                                       QStringLiteral("Key that clients send as \"Apikey <key>\" (visible to other local users; "
                                                      "prefer --api-key-file or %1; default demo-key).").arg(QLatin1String(kKeyVariable)),
                                       QStringLiteral("key"));
    const QCommandLineOption keyFileOption(QStringLiteral("api-key-file"), QStringLiteral("File whose first line is the key."),
                                           QStringLiteral("file"));
    const QCommandLineOption allowDefaultKeyOption(QStringLiteral("allow-default-key"),
                                                   QStringLiteral("Listen on a non-loopback address with the default key anyway."));
    // This default and those of the other connection limits match the ones in GuardSettings. The
    // values here are what the program uses, since main overwrites every limit and time-out of
    // that struct.
    const QCommandLineOption maxConnectionsOption(QStringLiteral("max-connections"),
                                                  QStringLiteral("Open connections served at once (default 64)."),
                                                  QStringLiteral("count"), QStringLiteral("64"));
    const QCommandLineOption maxPerPeerOption(QStringLiteral("max-connections-per-peer"),
                                              QStringLiteral("Of those, how many one client address may hold (default 32)."),
                                              QStringLiteral("count"), QStringLiteral("32"));
    const QCommandLineOption yieldAfterOption(QStringLiteral("yield-after"),
                                              QStringLiteral("At the cap, the connection that has waited longest for its client "
                                                             "gives way to a new one once it has waited this many seconds; "
                                                             "with none, the new one gets 503 (default 0)."),
                                              QStringLiteral("seconds"), QStringLiteral("0"));
    const QCommandLineOption headerTimeoutOption(QStringLiteral("header-timeout"),
                                                 QStringLiteral("Seconds to send a request's header (default 10)."),
                                                 QStringLiteral("seconds"), QStringLiteral("10"));
    const QCommandLineOption bodyTimeoutOption(QStringLiteral("body-timeout"),
                                               QStringLiteral("Seconds to send a request's body (default 30)."),
                                               QStringLiteral("seconds"), QStringLiteral("30"));
    const QCommandLineOption idleTimeoutOption(QStringLiteral("idle-timeout"),
                                               QStringLiteral("Seconds a connection may stay idle between requests (default 30)."),
                                               QStringLiteral("seconds"), QStringLiteral("30"));
    const QCommandLineOption templatesOption(QStringLiteral("templates"),
                                             QStringLiteral("Serve at least this many workout templates, adding numbered copies "
                                                            "of the seeded ones (for long-list trials, e.g. 200)."),
                                             QStringLiteral("count"), QStringLiteral("0"));
    const QCommandLineOption busyTimeoutOption(QStringLiteral("busy-timeout"),
                                               QStringLiteral("Seconds a write waits for a database lock another process holds (default 5)."),
                                               QStringLiteral("seconds"), QStringLiteral("5"));
    const QCommandLineOption dbOption(QStringLiteral("db"), QStringLiteral("SQLite database file (default: kinora-sample.db in the user's data folder, "
                                                                     "~/.local/share/kinora-sample-backend)."),
                                      QStringLiteral("file"));
    const QCommandLineOption mediaOption(QStringLiteral("media-dir"), QStringLiteral("Folder of the served media (default: media beside the program, else "
                                                        "../share/kinora-sample-backend/media from the program's folder)."),
                                         QStringLiteral("dir"));
    const QCommandLineOption publicUrlOption(QStringLiteral("public-url"),
                                             QStringLiteral("Base of the media URLs in answers, e.g. http://192.168.1.5:8787 (default: the listening address)."),
                                             QStringLiteral("url"));
    // An option left out of this list would be rejected on the command line as unknown.
    parser.addOptions({hostOption, portOption, keyOption, keyFileOption, allowDefaultKeyOption, dbOption, mediaOption,
                       publicUrlOption, maxConnectionsOption, maxPerPeerOption, yieldAfterOption, headerTimeoutOption, bodyTimeoutOption, idleTimeoutOption,
                       busyTimeoutOption, templatesOption});
    // Handles --help and unknown options by itself, ending the program there.
    parser.process(app);

    bool portOk = false;
    // toUInt refuses signs and text. The upper bound matters because the number is later cast to
    // 16 bits, where 65536 would turn into 0 and pick a free port.
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        std::cerr << "invalid --port\n";
        return 2;
    }
    // Accepts numeric addresses only and looks up no names, so "localhost" is rejected as well.
    const QHostAddress host(parser.value(hostOption));
    if (host.isNull()) {
        std::cerr << "invalid --host\n";
        return 2;
    }
    const auto apiKey = chooseApiKey(parser, keyOption, keyFileOption);
    if (!apiKey) return 2;
    if (apiKey->empty()) {
        std::cerr << "the API key must not be empty\n";
        return 2;
    }
    // Compares the key's value, not its source, so passing the default explicitly is refused too.
    if (*apiKey == kDefaultKey && !host.isLoopback() && !parser.isSet(allowDefaultKeyOption)) {
        std::cerr << "refusing to listen on " << host.toString().toStdString()
                  << " with the default key: set one (--api-key-file or " << kKeyVariable
                  << ") or pass --allow-default-key\n";
        return 2;
    }
    GuardSettings guard;
    // Each count has its own flag because toInt overwrites it; a shared one would hide a bad first
    // number behind a good second.
    bool countOk = false;
    guard.maxConnections = parser.value(maxConnectionsOption).toInt(&countOk);
    bool perPeerOk = false;
    guard.maxConnectionsPerPeer = parser.value(maxPerPeerOption).toInt(&perPeerOk);
    const auto yieldAfter = parseSeconds(parser.value(yieldAfterOption), true);
    const auto headerTimeout = parseSeconds(parser.value(headerTimeoutOption));
    const auto bodyTimeout = parseSeconds(parser.value(bodyTimeoutOption));
    const auto idleTimeout = parseSeconds(parser.value(idleTimeoutOption));
    const auto busyTimeout = parseSeconds(parser.value(busyTimeoutOption));
    if (!countOk || guard.maxConnections < 1 || !perPeerOk || guard.maxConnectionsPerPeer < 1 || !yieldAfter ||
        !headerTimeout || !bodyTimeout || !idleTimeout || !busyTimeout) {
        std::cerr << "invalid --max-connections(-per-peer) or time-out (seconds, more than 0 and at most 3600)\n";
        return 2;
    }
    guard.headerTimeout = *headerTimeout;
    guard.bodyTimeout = *bodyTimeout;
    guard.idleTimeout = *idleTimeout;
    guard.yieldAfter = *yieldAfter;
    bool templatesOk = false;
    const int templateCount = parser.value(templatesOption).toInt(&templatesOk);
    if (!templatesOk || templateCount < 0 || templateCount > 10000) {
        std::cerr << "invalid --templates (0 to 10000)\n";
        return 2;
    }
    const QString dbPath = parser.isSet(dbOption) ? parser.value(dbOption) : defaultDatabasePath();
    const QString mediaDir = parser.isSet(mediaOption) ? parser.value(mediaOption) : defaultMediaDir();

    MediaLibrary media(mediaDir);
    if (!media.isValid()) std::cerr << "warning: media folder " << mediaDir.toStdString() << " not found\n";

    try {
        Store store(dbPath, readSeed(), *busyTimeout);
        std::string publicUrl = parser.value(publicUrlOption).toStdString();
        while (!publicUrl.empty() && publicUrl.back() == '/') publicUrl.pop_back();
        Api api(store, media, ApiSettings{*apiKey, publicUrl, templateCount});
        // Both lambdas hold api by reference. It is declared before the server and thus destroyed
        // after it, an order that must stay.
        HttpServer server([&api](const HttpRequest& request) { return api.handle(request); });
        // The guard calls screen with a request's head before its body has arrived; an answer from
        // it refuses the request.
        auto* listener = new GuardedTcpServer(guard, [&api](const HttpRequest& head) { return api.screen(head); });
        if (!listener->listen(host, static_cast<quint16>(port))) {
            std::cerr << "cannot listen on " << host.toString().toStdString() << ":" << port << " ("
                      << listener->errorString().toStdString()
                      << "): choose another --port (scripts/run: KINORA_PORT=8788 scripts/run)\n";
            // Not yet bound to the server, so nobody else would free it.
            delete listener;
            return 1;
        }
        // With --port 0 the system chose the port, so the real one is known only after listen.
        const quint16 actualPort = listener->serverPort();
        server.bind(listener); // the server owns the listener from here on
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
        // The byte from onSignal makes this end readable, which wakes the loop and quits it in
        // normal context.
        QSocketNotifier notifier(signalFds[1], QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });

        // endl flushes, so a script reading the output through a pipe sees the address and port at
        // once.
        std::cout << "listening on " << listenUrl << std::endl;
        const int code = QCoreApplication::exec();
        std::cerr << "stopped\n";
        return code;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 1;
    }
}
