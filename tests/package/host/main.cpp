// Opens the module in a window, hands it a configuration and a malformed one, and checks both
// answers. Exits 0 when the module behaved as a host expects.
#include <kinora/kinora_module.h>

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

QString configuration(const QJsonValue& userId) {
    QJsonObject json;
    json[kinora::config::kApiKey] = "tiny-host-key";
    json[kinora::config::kUserId] = userId;
    json[kinora::config::kStartingPage] = kinora::startingPage::kAssessments;
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

int fail(const char* why) {
    std::fprintf(stderr, "tiny-host: %s\n", why);
    QGuiApplication::exit(1);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    if (kinora::version() != KINORA_VERSION || std::strcmp(kinora::versionString(), KINORA_VERSION_STRING) != 0) {
        return fail("the library's version differs from its header's");
    }

    QQuickWindow window;
    window.resize(390, 844);
    kinora::Module module;
    module.showIn(window);
    window.show();
    if (!module.isShown() || window.title() != "KINORA SDK Module") {
        return fail("the module's screens are not in the window");
    }

    int accepted = 0;
    QObject::connect(&module, &kinora::Module::configurationAccepted, [&] {
        ++accepted;
        module.sendConfiguration(configuration(7));  // a user id must be text
    });
    QObject::connect(&module, &kinora::Module::configurationRejected, [&](const QString& error) {
        if (accepted != 1 || error.isEmpty()) {
            fail("the first configuration was refused");
            return;
        }
        std::printf("tiny-host: accepted, then refused \"%s\"; library %s\n", qPrintable(error), kinora::versionString());
        module.hide();
        QGuiApplication::quit();
    });
    // The configuration goes once the module's first frame is on screen.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &module,
                     [&] { module.sendConfiguration(configuration("tiny-host-user")); }, Qt::SingleShotConnection);
    QTimer::singleShot(30000, &app, [] { fail("no answer from the module"); });
    const int status = QGuiApplication::exec();
    return module.isShown() ? fail("hide left the screens in the window") : status;
}
