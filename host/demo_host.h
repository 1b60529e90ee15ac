#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>

#include <chrono>
#include <memory>

#include "core/async/task.h"
#include "host/host_config.h"
#include "main/qt/kinora_module.h"
#include "services/method_channel.h"

class QQuickItem;

namespace kinora::host {

/// A small host application: a phone-sized window that opens the module, hands it the
/// configuration, prints the usage counters it gets back and closes the module when asked.
class DemoHost : public QObject {
    Q_OBJECT

public:
    explicit DemoHost(HostOptions options);
    ~DemoHost() override;

    QQuickWindow& window() { return window_; }
    KinoraModule& module() { return module_; }

    /// Opens the module and shows the window (once the module has taken the configuration and
    /// settled).
    void start();
    /// Whether the module has asked to play a source containing `text` (with --log-audio).
    bool heardPlay(const QString& text) const;

private slots:
    void reopen() { openModule(); }

private:
    void openModule();
    void closeModule();
    void sendConfiguration();
    void showModule();
    void showWhenSettled();
    void showHostPage();

    static constexpr std::chrono::milliseconds kSettleLimit{150};

    HostOptions options_;
    // The module first: what it starts in the background runs while the window sets up its graphics.
    KinoraModule module_;
    QQuickWindow window_;
    MethodChannel channel_;
    /// The host page's own engine, made when the module first closes.
    std::unique_ptr<QQmlEngine> hostEngine_;
    QQuickItem* hostPage_ = nullptr;
    TaskHandle pendingCall_;
    /// The sources the module asked to play, with --log-audio.
    QStringList played_;
};

}  // namespace kinora::host
