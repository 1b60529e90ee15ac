// Runs the QML-only example host (examples/qml-host/Main.qml) as a person would: opens the
// module from the host's page, checks that its screens sit inside the host's page below the
// host's header, leaves the module by its own back button and wants the counters on the host's
// page. Exits 0 when all of that happened within a minute. With SHOTS, saves SHOTS-module.png
// (the module in the host's page) and SHOTS-counters.png (the host's page after the visit).
//   kinora_qml_host_check MAIN_QML [SHOTS]   (QML_IMPORT_PATH names where Kinora.Embed is)
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

#include "host_side.h"

namespace {

using kinora::test::findIn;
using kinora::test::processUntil;

constexpr int kStepLimitMs = 20000;

int fail(const char* why) {
    std::fprintf(stderr, "qml-host: %s\n", why);
    return 1;
}

bool save(QQuickWindow& window, int argc, char** argv, const char* suffix) {
    return argc < 3 || window.grabWindow().save(QString::fromLocal8Bit(argv[2]) + QLatin1String(suffix));
}

bool below(QQuickItem& lower, QQuickItem& upper) {
    return lower.mapToScene(QPointF(0, 0)).y() >= upper.mapToScene(QPointF(0, upper.height())).y();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        return fail("usage: kinora_qml_host_check MAIN_QML [SHOTS]");
    }
    QQmlApplicationEngine engine;
    engine.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (window == nullptr) {
        return fail("the host does not load (is Kinora.Embed on QML_IMPORT_PATH?)");
    }
    if (const QByteArray backend = qgetenv("KINORA_BACKEND_URL"); !backend.isEmpty()) {
        window->setProperty("backendUrl", QString::fromUtf8(backend));
    }
    QQuickItem* scene = window->contentItem();
    const auto find = [scene](const char* name) { return findIn(scene, QString::fromLatin1(name)); };
    if (!processUntil([&] { return find("open-module") != nullptr && window->isExposed(); }, kStepLimitMs)) {
        return fail("the host's page does not show its button");
    }

    kinora::test::tap(*find("open-module"));
    if (!processUntil([&] { return find("module-view") != nullptr && findIn(find("module-view"), "page-stack") != nullptr; },
                      kStepLimitMs)) {
        return fail("the module's screens do not show in the host's page");
    }
    QQuickItem* view = find("module-view");
    QQuickItem* header = find("host-header");
    if (header == nullptr || !header->isVisible() || !below(*view, *header) || view->width() != window->width()) {
        return fail("the module's item is not below the host's header across the page");
    }
    if (!processUntil([&] { return findIn(view, "custom-back-button") != nullptr; }, kStepLimitMs)) {
        return fail("the module's start page has no back button");
    }
    // The page has settled once its stack no longer slides.
    processUntil([] { return false; }, 1500);
    if (!save(*window, argc, argv, "-module.png")) {
        return fail("the screenshot cannot be saved");
    }

    kinora::test::tap(*findIn(view, "custom-back-button"));
    QQuickItem* counters = nullptr;
    if (!processUntil([&] {
            counters = find("host-counters");
            return counters != nullptr && find("module-view") == nullptr &&
                   counters->property("text").toString().startsWith("Last visit: ");
        }, kStepLimitMs)) {
        return fail("leaving the module brings no counters back to the host's page");
    }
    const QString text = counters->property("text").toString();
    for (const char* key : {"assessmentsStarted 0", "assessmentsSubmitted 0", "exercisesViewed 0", "workoutsStarted 0",
                            "workoutsCompleted 0"}) {
        if (!text.contains(QLatin1String(key))) {
            return fail("the host's page misses a counter");
        }
    }
    processUntil([] { return false; }, 500);
    if (!save(*window, argc, argv, "-counters.png")) {
        return fail("the screenshot cannot be saved");
    }
    std::printf("qml-host: opened the module in the host's page, left it, %s\n", qPrintable(text));
    return 0;
}
