#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "common/player/qt/audio_settings_model.h"
#include "common/player/audio_settings.h"

namespace kinora::qt {

/// The workout player's audio choices, for its settings sheet.
class WorkoutAudioSettingsModel : public kinora::qt::AudioSettingsModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit WorkoutAudioSettingsModel(QObject* parent = nullptr)
        : AudioSettingsModel(audioSettingsControllerProvider, parent) {}
};

}  // namespace kinora::qt
