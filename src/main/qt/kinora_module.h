#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

#include "core/channel/linked_messenger.h"
#include "core/store/store.h"
#include "main/qt/frame_incubation.h"
#include "platform/qt/counted_network_access.h"
#include "platform/qt/qt_event_loop.h"
#include "ports/audio_request_log.h"

class QQmlComponent;
class QQmlEngine;
namespace kinora::qt {
class ModuleTranslator;
}
class QQuickItem;
class QQuickWindow;

namespace kinora {

/// The embedding API: one instance is one running module inside a C++ host.
///
///     kinora::KinoraModule module;
///     module.showIn(window);                       // the host's QQuickWindow
///     kinora::MethodChannel channel(module.hostMessenger(), std::string(kinora::kHostChannelName));
///     channel.setMethodCallHandler(...);           // "receiveResult": the usage JSON text
///     start(channel.invokeMethod("getResult", configJson), ...);
///     QObject::connect(&module, &kinora::KinoraModule::closeRequested, ...);
///
/// The host must set QT_MEDIA_BACKEND=ffmpeg before its application object exists. On glibc, the
/// first player fixes the allocator's trim threshold at 128 KiB and freed memory is handed back
/// as players go (platform/qt/media/freed_memory.h); a host that sets MALLOC_TRIM_THRESHOLD_,
/// MALLOC_MMAP_THRESHOLD_ or either in GLIBC_TUNABLES keeps its own thresholds.
class KinoraModule : public QObject {
    Q_OBJECT

public:
    explicit KinoraModule(QObject* parent = nullptr);
    ~KinoraModule() override;

    /// The host's end of the module's channel "com.kinora.test_kinora_module/result".
    std::shared_ptr<BinaryMessenger> hostMessenger() const { return link_.hostEnd(); }
    /// Shows the module's root view in `window`, filling it. Throws when the view cannot be made.
    QQuickItem* showIn(QQuickWindow& window);
    /// Shows the module's root view inside `parent`, filling it and following its size. Throws
    /// when the view cannot be made.
    QQuickItem* showIn(QQuickItem& parent);
    /// Removes the root view from its window (the store and the channel stay).
    void hide();

    /// Calls `then` once the module has settled: none of its requests to the backend is
    /// unanswered and what the last answer started has run. A host can hold its window back until
    /// then (with a limit of its own), so that its first frame shows the start page with its
    /// content rather than the page's loading view for a moment.
    void whenSettled(std::function<void()> then);

    /// Writes every audio request of the module to `sink` (one line each), or stops when it is empty.
    void setAudioRequestLog(AudioRequestSink sink) { *audioLog_ = std::move(sink); }

    /// Lets backend calls go over plain HTTP to other machines, from the next call on (see
    /// kinora::Module::setCleartextAllowed).
    void setCleartextAllowed(bool allowed);

    Store& store() { return *store_; }
    EventLoop& loop() { return loop_; }
    QQmlEngine& engine() { return *engine_; }

signals:
    /// The module asks the host to close the view that shows it.
    void closeRequested();

private:
    void checkSettledLater();

    QtEventLoop loop_;
    LinkedMessengers link_;
    qt::CountedNetworkAccess network_;
    std::shared_ptr<AudioRequestSink> audioLog_ = std::make_shared<AudioRequestSink>();
    std::unique_ptr<Store> store_;
    std::unique_ptr<QQmlEngine> engine_;
    qt::FrameIncubation incubation_;
    std::unique_ptr<qt::ModuleTranslator> translator_;
    std::unique_ptr<QQmlComponent> rootView_;  // loading ahead of showIn
    QPointer<QQuickItem> root_;
    std::vector<std::function<void()>> settledWaiters_;
    bool settledCheckPosted_ = false;
};

}  // namespace kinora
