#include "main/qt/kinora_module.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThreadPool>

#include <stdexcept>
#include <utility>

#include "common/qt/accessible_item.h"
#include "common/qt/cached_image_provider.h"
#include "common/qt/view_support.h"
#include "common/video/qt/module_video_service.h"
#include "main/qt/module_translator.h"
#include "platform/qt/desktop_platform.h"
#include "platform/qt/media_adapters.h"
#include "platform/qt/qt_audio_session.h"
#include "platform/qt/qt_file_cache.h"
#include "platform/qt/qt_http_client.h"
#include "platform/qt/session_bus.h"
#include "platform/qt/view_model.h"
#include "ports/port_providers.h"
#include "services/api_client.h"
#include "services/cleartext_policy.h"
#include "services/method_channel_service.h"

void qml_register_types_Kinora();

namespace kinora {

namespace {

const char* const kRootView = "qrc:/qt/qml/Kinora/main/MyApp.qml";

std::vector<Override> platformOverrides(KinoraModule& module, EventLoop& loop, LinkedMessengers& link,
                                       QNetworkAccessManager& network,
                                       std::shared_ptr<const AudioRequestSink> audioLog) {
    auto orientation = std::make_shared<qt::DesktopOrientation>();
    auto statusBar = std::make_shared<qt::DesktopStatusBar>();
    // The request to close is handed on as a later event of the module's loop, after the exit has
    // finished its work and after the counters it sent have reached the host.
    QPointer<KinoraModule> target(&module);
    auto navigator = std::make_shared<qt::HostSystemNavigator>([target, &loop] {
        loop.post([target] {
            if (target) {
                emit target->closeRequested();
            }
        });
    });
    std::vector<Override> overrides{
        binaryMessengerProvider.overrideWithValue(link.moduleEnd()),
        systemNavigatorProvider.overrideWithValue(navigator),
        orientationProvider.overrideWithValue(orientation),
        statusBarProvider.overrideWithValue(statusBar),
        httpClientProvider.overrideWithValue(qtHttpClientFactory(network)),
        videoServiceProvider.overrideWithValue(qt::makeCachedVideoPlayerService(qt::sharedFileCache())),
        audioPlayerFactoryProvider.overrideWithValue(std::static_pointer_cast<AudioPlayerFactory>(
            std::make_shared<AudioRequestLog>(qt::lazyAudioPlayers(qt::sharedFileCache()), loop,
                                              std::move(audioLog)))),
        audioSessionProvider.overrideWithValue(
            std::static_pointer_cast<AudioSession>(std::make_shared<qt::QtAudioSession>())),
    };
    // The cache provider serves only the fetching ahead of a session's media. Left out, nothing is
    // fetched ahead or kept offline: what the offline benchmark measures that against
    // (bench/fetch_ahead_load.sh), never set otherwise.
    if (qgetenv("KINORA_FETCH_AHEAD") != "off") {
        overrides.push_back(fileCacheProvider.overrideWithValue(std::static_pointer_cast<FileCache>(qt::sharedFileCache())));
    }
    return overrides;
}

// On Linux desktops Qt's accessibility bridge opens the session bus when the first item with an
// accessible name appears, and waits for it. Opening it here on a worker thread lets that wait
// pass while the host and the module set up, instead of holding up the first view. Where opening
// it would launch a bus (no bus runs and the host has not said so, see session_bus.h), the module
// leaves it alone: it must not be the one that forks while the host's threads run, and what the
// bridge does then is the host's business. A bus that does not answer is not opened either (the
// worker would wait on it for ever); the host should have started without it (README).
void openSessionBusEarly() {
    const QString platform = QGuiApplication::platformName();
    if ((platform == QLatin1String("xcb") || platform == QLatin1String("wayland")) && !qt::sessionBusWouldLaunch()) {
        QThreadPool::globalInstance()->start([] {
            if (qt::sessionBusIsSilent()) {
                qWarning("kinora: the session bus does not answer; set DBUS_SESSION_BUS_ADDRESS=disabled: "
                         "before the application object, or accessibility will wait for it");  // not shown
                return;
            }
            QDBusConnection::sessionBus();
        });
    }
}

}  // namespace

KinoraModule::KinoraModule(QObject* parent) : QObject(parent), link_(loop_) {
    openSessionBusEarly();
    static const bool registered = [] {
        qml_register_types_Kinora();
        return true;
    }();
    (void)registered;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    qt::installAccessibleItems();

    store_ = std::make_unique<Store>(loop_, platformOverrides(*this, loop_, link_, network_, audioLog_));
    store_->read(orientationProvider)->lockPortraitUp();
    store_->read(statusBarProvider)->setTransparent();
    // Creating the channel service registers the module's handler; the registration outlives it.
    store_->read(methodChannelServiceProvider);

    engine_ = std::make_unique<QQmlEngine>();
    // Views inside the module's folders import the module by name from its resources.
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine_->setIncubationController(&incubation_);
    qt::attachStore(*engine_, *store_);
    qt::installViewSupport(*engine_);
    qt::installCachedImageProvider(*engine_, qt::sharedFileCache());
    translator_ = std::make_unique<qt::ModuleTranslator>(*store_, *engine_);
    // Compiled on the engine's loading thread while the host goes on (making its window, say):
    // the root view, and with it Qt Quick's types, are ready by the time they are shown.
    rootView_ = std::make_unique<QQmlComponent>(engine_.get(), QUrl(QString::fromLatin1(kRootView)),
                                                QQmlComponent::Asynchronous);

    connect(&network_, &qt::CountedNetworkAccess::allAnswered, this, [this] {
        if (!settledWaiters_.empty()) {
            checkSettledLater();
        }
    });
}

KinoraModule::~KinoraModule() {
    hide();
    rootView_.reset();
    engine_->setIncubationController(nullptr);
    translator_.reset();
    engine_.reset();
    store_.reset();
}

QQuickItem* KinoraModule::showIn(QQuickWindow& window) {
    QQuickItem* item = showIn(*window.contentItem());
    window.setTitle(QCoreApplication::translate("KinoraModule", "KINORA SDK Module"));
    return item;
}

QQuickItem* KinoraModule::showIn(QQuickItem& parent) {
    hide();
    QQmlComponent component(engine_.get(), QUrl(QString::fromLatin1(kRootView)));
    QObject* created = component.create();
    auto* item = qobject_cast<QQuickItem*>(created);
    if (item == nullptr) {
        delete created;
        throw std::runtime_error("the module's root view cannot be created: " +
                                 component.errorString().toStdString());
    }
    item->setParentItem(&parent);
    item->setSize(parent.size());
    incubation_.follow(item);
    connect(&parent, &QQuickItem::widthChanged, item, [item, &parent] { item->setWidth(parent.width()); });
    connect(&parent, &QQuickItem::heightChanged, item, [item, &parent] { item->setHeight(parent.height()); });
    root_ = item;
    return item;
}

void KinoraModule::whenSettled(std::function<void()> then) {
    settledWaiters_.push_back(std::move(then));
    checkSettledLater();
}

// The check waits its turn in the loop, behind whatever the last answer (or the configuration)
// queued there, which may send the next request.
void KinoraModule::checkSettledLater() {
    if (std::exchange(settledCheckPosted_, true)) {
        return;
    }
    loop_.post([this] {
        settledCheckPosted_ = false;
        if (network_.requestsInFlight() > 0) {
            return;
        }
        for (auto& then : std::exchange(settledWaiters_, {})) {
            then();
        }
    });
}

void KinoraModule::setCleartextAllowed(bool allowed) {
    store_->notifier(cleartextPermissionProvider).allow(allowed);
}

void KinoraModule::hide() {
    if (root_) {
        delete root_.data();
    }
}

}  // namespace kinora
