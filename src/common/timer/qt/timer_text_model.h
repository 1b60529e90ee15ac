#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The time left of the countdown of `seconds`, for `TimerText`. It observes only that field, so
/// a change of state alone does not touch the view; showing it creates (and so starts) the
/// countdown, and the countdown is discarded once its last view goes.
class TimerTextModel : public kinora::qt::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KINORA_KEY_PROPERTY(int, seconds, setSeconds)
    KINORA_READONLY_PROPERTY(QString, timeLeft)

public:
    using ViewModel::ViewModel;

protected:
    void start() override;
};

}  // namespace kinora::qt
