#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "platform/qt/view_model.h"

namespace kinora::qt {

/// Whether the countdown of `seconds` is running (in its started state): what the player's views
/// call playing. It is not while the countdown is paused, finished or not yet started.
class CountdownPlayingModel : public kinora::qt::ViewModel {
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
