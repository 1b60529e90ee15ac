#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kinora {

class Module;

/// The module as an item of a QML host's page, beside the host's own items:
///
///     import Kinora.Embed
///
///     KinoraView {
///         anchors.fill: parent
///         configuration: JSON.stringify({ apiKey: "…", userId: "…", apiBaseUrl: "https://…" })
///         onUsageReceived: (usageJson) => saveUsage(JSON.parse(usageJson))
///         onCloseRequested: stackView.pop()
///     }
///
/// The screens fill the item and follow its size, clipped to it. Each new `configuration` goes
/// to the module as the host's "getResult"; the answers arrive as configurationAccepted or
/// configurationRejected. The signals come as later events, so a handler may destroy the item.
/// One module runs in a process at a time: a KinoraView made while another (or a C++
/// kinora::Module) lives stays empty and says why in `error`.
class KinoraView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString configuration READ configuration WRITE setConfiguration NOTIFY configurationChanged)
    Q_PROPERTY(bool cleartextAllowed READ cleartextAllowed WRITE setCleartextAllowed NOTIFY cleartextAllowedChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit KinoraView(QQuickItem* parent = nullptr);
    ~KinoraView() override;
    KinoraView(const KinoraView&) = delete;
    KinoraView& operator=(const KinoraView&) = delete;

    QString configuration() const { return configuration_; }
    void setConfiguration(const QString& configurationJson);
    /// See kinora::Module::setCleartextAllowed: off unless the host turns it on.
    bool cleartextAllowed() const { return cleartextAllowed_; }
    void setCleartextAllowed(bool allowed);
    /// Empty while the module runs or is about to; why it cannot run otherwise.
    QString error() const { return error_; }
    /// Whether the module runs in this item.
    bool running() const { return module_ != nullptr; }

signals:
    void configurationChanged();
    void cleartextAllowedChanged();
    void errorChanged();
    void runningChanged();
    void configurationAccepted();
    /// The configuration was malformed; the module keeps its previous one.
    void configurationRejected(const QString& error);
    /// The user left: the usage counters as JSON (the method "receiveResult").
    void usageReceived(const QString& usageJson);
    /// The module asks the host to close the page that shows it (after usageReceived).
    void closeRequested();

protected:
    void componentComplete() override;

private:
    void start();
    void fail(const QString& why);

    std::unique_ptr<Module> module_;
    QString configuration_;
    QString error_;
    bool cleartextAllowed_ = false;
};

}  // namespace kinora
