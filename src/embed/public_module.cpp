// The public embedding API: a thin face over the module's internal start-up and host channel.
#include "kinora/kinora_module.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <map>
#include <stdexcept>
#include <string>

#include "core/error/error_text.h"
#include "main/qt/kinora_module.h"
#include "services/method_channel.h"

#if defined(KINORA_STATIC_LIBRARY)
#include "platform/qt/media/qt_media_adapters.h"

// In the static library nothing refers to the objects of the views, their compiled form and the
// assets, so the host's linker would leave them out: they are registered here instead. The
// players are linked in too, rather than loaded as a plug-in.
static void registerStaticResources() {
    Q_INIT_RESOURCE(qmake_Kinora);
    Q_INIT_RESOURCE(kinora_qt_raw_qml_0);
    Q_INIT_RESOURCE(qmlcache_kinora_qt);
    Q_INIT_RESOURCE(kinora_assets);
    Q_INIT_RESOURCE(kinora_translations);
    kinora::qt::useMediaAdapters(kinora::qt::linkedMediaAdapters());
}
#else
static void registerStaticResources() {}
#endif

namespace kinora {

class Module::Private {
public:
    explicit Private(Module& face)
        : face_(face), channel_(module_.hostMessenger(), std::string(kHostChannelName)) {
        channel_.setMethodCallHandler([this](MethodCall call) { return receive(std::move(call)); });
        QObject::connect(&module_, &KinoraModule::closeRequested, &face_, &Module::closeRequested);
    }
    ~Private() { channel_.setMethodCallHandler({}); }
    Private(const Private&) = delete;
    Private& operator=(const Private&) = delete;

    KinoraModule module_;
    QPointer<QQuickItem> shown_;

    void sendConfiguration(const QString& json) {
        const int id = nextCallId_++;
        calls_[id] = start(
            channel_.invokeMethod(method::kGetResult, EncodableValue(json.toStdString())),
            [this, id](EncodableValue) {
                finish(id);
                emit face_.configurationAccepted();
            },
            [this, id](std::exception_ptr error) {
                finish(id);
                emit face_.configurationRejected(QString::fromStdString(errorText(error)));
            });
    }

private:
    Task<EncodableValue> receive(MethodCall call) {
        if (call.method != method::kReceiveResult) {
            throw MethodNotHandledError(kHostChannelName, call.method);
        }
        const auto* usage = call.arguments.getIf<std::string>();
        emit face_.usageReceived(usage != nullptr ? QString::fromStdString(*usage) : QString());
        co_return EncodableValue{};
    }

    // A finished call's handle is dropped after the callback has returned, not inside it.
    void finish(int id) {
        QMetaObject::invokeMethod(&face_, [this, id] { calls_.erase(id); }, Qt::QueuedConnection);
    }

    Module& face_;
    MethodChannel channel_;
    std::map<int, TaskHandle> calls_;
    int nextCallId_ = 0;
};

namespace {

// Everything runs on the GUI thread, so a plain flag serves.
bool moduleLives = false;

}  // namespace

Module::Module(QObject* parent) : QObject(parent) {
    if (moduleLives) {
        throw std::logic_error("kinora: a module is already running in this process; "
                               "close it before opening another");
    }
    static const bool registered = (registerStaticResources(), true);
    (void)registered;
    d_ = std::make_unique<Private>(*this);
    moduleLives = true;
}

Module::~Module() {
    d_.reset();
    moduleLives = false;
}

void Module::showIn(QQuickWindow& window) { d_->shown_ = d_->module_.showIn(window); }

void Module::showIn(QQuickItem& item) { d_->shown_ = d_->module_.showIn(item); }

void Module::hide() { d_->module_.hide(); }

bool Module::isShown() const { return !d_->shown_.isNull(); }

void Module::sendConfiguration(const QString& configurationJson) { d_->sendConfiguration(configurationJson); }

void Module::setCleartextAllowed(bool allowed) { d_->module_.setCleartextAllowed(allowed); }

}  // namespace kinora
