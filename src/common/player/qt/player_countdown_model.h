#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "platform/qt/view_model.h"

namespace kinora::qt {

/// Whether the countdown of `seconds` is counting (its `started` state): what a player's controls
/// show as playing. It is not playing while that countdown is paused, finished, or in its first
/// second before the first tick. Observing it keeps the countdown alive, like a shown TimerText.
class PlayerCountdownModel : public kinora::qt::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KINORA_KEY_PROPERTY(int, seconds, setSeconds)
    KINORA_READONLY_PROPERTY(bool, playing)

public:
    using ViewModel::ViewModel;

protected:
    void start() override;
};

}  // namespace kinora::qt
