#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include "host/demo_host.h"
#include "host/host_config.h"
#include "host/screenshot_writer.h"
#include "host/shown_frame_exit.h"
#include "host/stdio_relay.h"
#include "host/tour.h"
#include "platform/qt/session_bus.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    // The command line is read before the application object exists, so --help, --version and
    // argument errors need no display.
    QCoreApplication::setApplicationName(QStringLiteral("kinora-demo-host"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KINORA_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const kinora::host::HostOptions options = kinora::host::parseHostOptions(arguments);

    // Qt Multimedia decodes the module's media with its ffmpeg backend.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Where no session bus runs (Xvfb, CI, a bare session), asking for one would make libdbus
    // launch one with a fork while Qt's threads run, which can leave the child, and this process
    // waiting for it, stuck on a lock copied mid-use. Saying there is none, while this process has
    // one thread, makes every later attempt fail at once; without a bus there is simply no
    // accessibility bridge. A bus that accepts and then never answers would hold the bridge, and
    // with it the first frame, for ever: it is treated the same. Any other address stays as it is.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && kinora::qt::sessionBusWouldLaunch()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", kinora::qt::kNoSessionBusAddress);
    } else if (kinora::qt::sessionBusIsSilent()) {
        std::fprintf(stderr, "kinora-demo-host: the session bus does not answer; starting without it "
                             "(no accessibility bridge)\n");
        qputenv("DBUS_SESSION_BUS_ADDRESS", kinora::qt::kNoSessionBusAddress);
    }
    QGuiApplication app(argc, argv);

    kinora::host::DemoHost host(options);
    std::unique_ptr<kinora::host::StdioRelay> relay;
    if (options.stdioRelay) {
        relay = std::make_unique<kinora::host::StdioRelay>(host.module().hostMessenger(),
                                                           std::string(kinora::kHostChannelName));
        QObject::connect(relay.get(), &kinora::host::StdioRelay::finished, &app, &QGuiApplication::exit);
        // The host closes the view itself when the module asks (docs/HOST_CHANNEL.md).
        QObject::connect(&host.module(), &kinora::KinoraModule::closeRequested, relay.get(),
                         &kinora::host::StdioRelay::reportCloseRequest);
    }
    std::unique_ptr<kinora::host::ScreenshotWriter> screenshots;
    if (options.screenshotDir) {
        screenshots = std::make_unique<kinora::host::ScreenshotWriter>(
            host.window(), QString::fromStdString(*options.screenshotDir));
    }
    if (options.exitAfterSeconds) {
        QTimer::singleShot(static_cast<int>(*options.exitAfterSeconds * 1000), &app, [&] {
            if (screenshots) {
                screenshots->captureNow();
            }
            QGuiApplication::quit();
        });
    }
    std::unique_ptr<kinora::host::ShownFrameExit> shownFrameExit;
    if (options.exitOnFrameShowing) {
        shownFrameExit = std::make_unique<kinora::host::ShownFrameExit>(host.window(), *options.exitOnFrameShowing);
    }
    std::unique_ptr<kinora::host::Tour> tour;
    if (!options.tour.isEmpty()) {
        tour = std::make_unique<kinora::host::Tour>(
            host.window(), options.tour, QString::fromStdString(options.screenshotDir.value_or("out/tour")),
            options.logAudio ? kinora::host::Tour::Heard([&host](const QString& text) { return host.heardPlay(text); })
                             : kinora::host::Tour::Heard{});
        QObject::connect(tour.get(), &kinora::host::Tour::finished, &app, [](bool completed) {
            if (!completed) {
                QGuiApplication::exit(2);
            }
        });
    }
    host.start();
    if (tour) {
        tour->start();
    }
    return QGuiApplication::exec();
}
