#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The time left of the countdown of `seconds`, for `TimerText`. It observes only that field, so
/// a change of state alone does not touch the view; showing it creates (and so starts) the
/// countdown, and the countdown is discarded once its last view goes.
class TimerTextModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int seconds READ seconds WRITE setSeconds NOTIFY secondsChanged)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY timeLeftChanged)

public:
    explicit TimerTextModel(QObject* parent = nullptr) : ViewModel(parent) {}

    int seconds() const { return seconds_; }
    void setSeconds(int seconds);
    QString timeLeft() const { return timeLeft_; }

signals:
    void secondsChanged();
    void timeLeftChanged();

protected:
    void start() override { observeTimer(); }

private:
    void observeTimer();

    int seconds_ = 0;
    QString timeLeft_;
    Observation timer_;
};

}  // namespace kinora::qt
