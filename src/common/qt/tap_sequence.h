#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "core/async/event_loop.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// Tells a tap from a double tap. Without a double-tap action (`waitsForDoubleTap` false) every
/// tap is reported at once; with one, a tap is reported only when no second tap follows within
/// `interval` ms, and two taps within it are one double tap. Timed on the module's event loop.
class TapSequence : public kinora::qt::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool waitsForDoubleTap READ waitsForDoubleTap WRITE setWaitsForDoubleTap NOTIFY
                   waitsForDoubleTapChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)

public:
    explicit TapSequence(QObject* parent = nullptr) : ViewModel(parent) {}
    ~TapSequence() override;

    bool waitsForDoubleTap() const { return waitsForDoubleTap_; }
    void setWaitsForDoubleTap(bool waits);
    int interval() const { return interval_; }
    void setInterval(int milliseconds);

    /// One tap of the pointer.
    Q_INVOKABLE void tap();

signals:
    void tapped();
    void doubleTapped();
    void waitsForDoubleTapChanged();
    void intervalChanged();

private:
    void cancelPending();

    bool waitsForDoubleTap_ = false;
    int interval_ = 300;
    EventLoop* loop_ = nullptr;
    EventLoop::TimerId pending_ = 0;
    bool hasPending_ = false;
};

}  // namespace kinora::qt
