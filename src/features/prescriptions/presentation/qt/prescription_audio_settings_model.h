#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "common/player/qt/audio_settings_model.h"
#include "features/prescriptions/presentation/controllers/prescription_audio_settings_controller.h"

namespace kinora::qt {

/// The prescription player's audio choices, for its settings sheet; apart from the workout
/// player's.
class PrescriptionAudioSettingsModel : public kinora::qt::AudioSettingsModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PrescriptionAudioSettingsModel(QObject* parent = nullptr)
        : AudioSettingsModel(prescriptionAudioSettingsControllerProvider, parent) {}
};

}  // namespace kinora::qt
