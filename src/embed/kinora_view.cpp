#include "kinora_view.h"

#include <kinora/kinora_module.h>

#include <QQmlInfo>

#include <exception>

namespace kinora {

KinoraView::KinoraView(QQuickItem* parent) : QQuickItem(parent) {
    // Pages that slide in and out stay inside the host's rectangle.
    setClip(true);
}

KinoraView::~KinoraView() = default;

void KinoraView::componentComplete() {
    QQuickItem::componentComplete();
    start();
}

void KinoraView::start() {
    try {
        module_ = std::make_unique<Module>();
        module_->setCleartextAllowed(cleartextAllowed_);
        module_->showIn(*this);
    } catch (const std::exception& e) {
        module_.reset();
        fail(QString::fromUtf8(e.what()));
        return;
    }
    // Queued: the host's handler may pop the page and so destroy this item and the module,
    // which must not happen while the module is still inside the call that emitted.
    const auto later = Qt::QueuedConnection;
    connect(module_.get(), &Module::configurationAccepted, this, &KinoraView::configurationAccepted, later);
    connect(module_.get(), &Module::configurationRejected, this, &KinoraView::configurationRejected, later);
    connect(module_.get(), &Module::usageReceived, this, &KinoraView::usageReceived, later);
    connect(module_.get(), &Module::closeRequested, this, &KinoraView::closeRequested, later);
    emit runningChanged();
    if (!configuration_.isEmpty()) {
        module_->sendConfiguration(configuration_);
    }
}

void KinoraView::fail(const QString& why) {
    error_ = why;
    qmlWarning(this) << why;
    emit errorChanged();
}

void KinoraView::setConfiguration(const QString& configurationJson) {
    if (configurationJson == configuration_) {
        return;
    }
    configuration_ = configurationJson;
    emit configurationChanged();
    if (module_) {
        module_->sendConfiguration(configuration_);
    }
}

void KinoraView::setCleartextAllowed(bool allowed) {
    if (allowed == cleartextAllowed_) {
        return;
    }
    cleartextAllowed_ = allowed;
    emit cleartextAllowedChanged();
    if (module_) {
        module_->setCleartextAllowed(allowed);
    }
}

}  // namespace kinora
