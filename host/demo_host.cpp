#include "host/demo_host.h"

#include <QQmlComponent>
#include <QQuickItem>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace kinora::host {

namespace {

const char* const kHostPage = R"(
import QtQuick
import QtQuick.Controls
Rectangle {
    signal openRequested()
    color: "#F1EBE3"
    Column {
        anchors.centerIn: parent
        spacing: 16
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "Demo host"; font.pixelSize: 24; font.bold: true; color: "#172957" }
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "The module has closed."; font.pixelSize: 14; color: "#4F4F4F" }
        Button { objectName: "open-module"; anchors.horizontalCenter: parent.horizontalCenter; text: "Open Kinora"; onClicked: openRequested() }
    }
}
)";

}  // namespace

DemoHost::DemoHost(HostOptions options)
    : options_(std::move(options)),
      channel_(module_.hostMessenger(), std::string(kHostChannelName)) {
    window_.resize(options_.width, options_.height);
    window_.setColor(Qt::white);
    if (options_.logAudio) {
        module_.setAudioRequestLog([this](const std::string& line) {
            std::fprintf(stderr, "%s\n", line.c_str());
            std::fflush(stderr);
            // "audio <clock> #<player> play <source>"
            const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '));
            if (words.size() >= 5 && words[3] == QLatin1String("play")) {
                played_.push_back(words[4]);
            }
        });
    }
    channel_.setMethodCallHandler([](MethodCall call) -> Task<EncodableValue> {
        if (call.method != "receiveResult") {
            throw MethodNotHandledError(kHostChannelName, call.method);
        }
        if (const auto* text = call.arguments.getIf<std::string>()) {
            std::fprintf(stdout, "%s\n", text->c_str());
            std::fflush(stdout);
        }
        co_return EncodableValue{};
    });
    // Over the stdio relay the host outside decides what closing the view means.
    if (!options_.stdioRelay) {
        connect(&module_, &KinoraModule::closeRequested, this, &DemoHost::closeModule);
    }
}

DemoHost::~DemoHost() = default;

bool DemoHost::heardPlay(const QString& text) const {
    return std::any_of(played_.begin(), played_.end(), [&text](const QString& source) { return source.contains(text); });
}

void DemoHost::start() {
    openModule();
    // Over the relay the configuration comes from outside, whenever it comes: show at once.
    // Otherwise the window shows once the module has its configuration, so that its first
    // frame is the configured start page (not the page for missing keys), and the start page's
    // first request is on its way while the first frame is drawn.
    if (options_.stdioRelay) {
        window_.show();
    }
}

void DemoHost::openModule() {
    if (hostPage_ != nullptr) {
        hostPage_->setVisible(false);
    }
    module_.showIn(window_);
    if (!options_.stdioRelay) {
        sendConfiguration();
    }
}

void DemoHost::sendConfiguration() {
    const std::string configuration = options_.configuration.dump();
    pendingCall_ = kinora::start(
        channel_.invokeMethod("getResult", EncodableValue(configuration)), [this](EncodableValue) { window_.show(); },
        [this](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "kinora-demo-host: the module refused the configuration: %s\n", e.what());
            }
            window_.show();
        });
}

void DemoHost::closeModule() {
    module_.hide();
    showHostPage();
}

void DemoHost::showHostPage() {
    if (hostPage_ == nullptr) {
        hostEngine_ = std::make_unique<QQmlEngine>();
        QQmlComponent component(hostEngine_.get());
        component.setData(kHostPage, QUrl(QStringLiteral("qrc:/demo-host/HostPage.qml")));
        hostPage_ = qobject_cast<QQuickItem*>(component.create());
        if (hostPage_ == nullptr) {
            std::fprintf(stderr, "kinora-demo-host: %s\n", qPrintable(component.errorString()));
            return;
        }
        hostPage_->setParentItem(window_.contentItem());
        hostPage_->setSize(window_.contentItem()->size());
        connect(hostPage_, SIGNAL(openRequested()), this, SLOT(reopen()));
    }
    hostPage_->setVisible(true);
}

}  // namespace kinora::host
