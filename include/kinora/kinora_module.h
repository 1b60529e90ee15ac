#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "kinora/channel.h"
#include "kinora/export.h"
#include "kinora/version.h"

class QQuickItem;
class QQuickWindow;

namespace kinora {

/// One running Kinora module inside a Qt Quick host.
///
///     qputenv("QT_MEDIA_BACKEND", "ffmpeg");       // before the application object
///     QGuiApplication app(argc, argv);
///     QQuickWindow window;
///     kinora::Module module;
///     module.showIn(window);
///     module.sendConfiguration(R"({"apiKey":"…","userId":"…","apiBaseUrl":"https://…"})");
///     QObject::connect(&module, &kinora::Module::usageReceived, saveUsage);
///     QObject::connect(&module, &kinora::Module::closeRequested, [&] { module.hide(); });
///
/// Everything runs on the thread that created the module, the application's GUI thread.
///
/// One module runs in a process at a time: it holds the process's audio session, media cache and
/// default locale. A second one made while the first lives throws; one made after the first is
/// gone starts afresh. A QML host uses the item `KinoraView` (`import Kinora.Embed`) instead.
class KINORA_EXPORT Module : public QObject {
    Q_OBJECT

public:
    /// Throws std::logic_error while another module lives in this process.
    explicit Module(QObject* parent = nullptr);
    ~Module() override;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    /// Shows the module's screens in `window`, filling it and following its size. Throws
    /// std::runtime_error when the screens cannot be made.
    void showIn(QQuickWindow& window);
    /// Shows the module's screens inside `item`, beside the host's other items, filling it and
    /// following its size; the window's title stays the host's. Throws std::runtime_error when
    /// the screens cannot be made.
    void showIn(QQuickItem& item);
    /// Removes the screens from their window or item; the configuration and the counters stay.
    void hide();
    bool isShown() const;

    /// Hands the module the host's configuration (the method "getResult" on the channel). The
    /// answer arrives as configurationAccepted or configurationRejected, once per call.
    void sendConfiguration(const QString& configurationJson);

    /// Whether backend calls may go over plain HTTP ("http://") to another machine, where anyone
    /// on the way reads the API key. Off by default: such a call fails into the error view, and
    /// only https and http to this device itself (localhost, 127.0.0.0/8, [::1]) are used. Turn
    /// it on only for a trusted development network; it applies from the next call on.
    void setCleartextAllowed(bool allowed);

signals:
    void configurationAccepted();
    /// The configuration was malformed; the module keeps its previous one.
    void configurationRejected(const QString& error);
    /// The user left: the usage counters as JSON (the method "receiveResult").
    void usageReceived(const QString& usageJson);
    /// The module asks the host to close the view that shows it (after usageReceived).
    void closeRequested();

private:
    class Private;
    std::unique_ptr<Private> d_;
};

}  // namespace kinora
