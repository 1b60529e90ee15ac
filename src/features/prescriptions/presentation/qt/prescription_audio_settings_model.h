#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The prescription player's audio choices for its settings sheet, apart from the workout
/// player's.
class PrescriptionAudioSettingsModel : public kinora::qt::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KINORA_READONLY_PROPERTY(bool, audioName)
    KINORA_READONLY_PROPERTY(bool, timingCues)
    KINORA_READONLY_PROPERTY(bool, formTips)

public:
    using ViewModel::ViewModel;

    Q_INVOKABLE void setAudioName();
    Q_INVOKABLE void setTimingCues();
    Q_INVOKABLE void setFormTips();

protected:
    void start() override;
};

}  // namespace kinora::qt
