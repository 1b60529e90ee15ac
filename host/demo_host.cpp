#include "host/demo_host.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QTimer>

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
    module_.setCleartextAllowed(options_.allowCleartext);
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
    if (options_.stdioRelay) {
        window_.show();
    }
}

void DemoHost::openModule() {
    if (hostPage_ != nullptr) {
        hostPage_->setVisible(false);
    }
    if (options_.stdioRelay) {
        module_.showIn(window_);
        return;
    }
    // The configuration goes first, so that the root view starts on the configured start page
    // instead of building the page for missing keys on the way.
    sendConfiguration();
}

void DemoHost::sendConfiguration() {
    const std::string configuration = options_.configuration.dump();
    pendingCall_ = kinora::start(
        channel_.invokeMethod("getResult", EncodableValue(configuration)), [this](EncodableValue) { showModule(); },
        [this](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "kinora-demo-host: the module refused the configuration: %s\n", e.what());
            }
            showModule();
        });
}

void DemoHost::showModule() {
    module_.showIn(window_);
    showWhenSettled();
}

// The first frame blocks this thread while the window's graphics start, which takes longer than
// a nearby backend needs for the start page's answers. Holding the window back until the module
// has settled puts the start page with its content into the first frame (no loading view for a
// moment, and no second frame to wait for); a slow backend holds it back no more than the limit,
// after which the page shows its loading view as it would have.
void DemoHost::showWhenSettled() {
    if (!options_.showWhenSettled) {
        QTimer::singleShot(kSettleLimit, &window_, [this] { window_.show(); });
    }
    module_.whenSettled([this] { window_.show(); });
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
