#include "common/player/qt/audio_settings_model.h"

#include "common/player/audio_settings_controller.h"

namespace kinora::qt {

void AudioSettingsModel::start() {
    if (!player_.isEmpty()) {
        observe(audioSettingsControllerFamily(player_.toStdString()),
                [this](const AudioSettings& settings) { show(settings); });
    }
}

void AudioSettingsModel::show(const AudioSettings& settings) {
    assign(audioName_, settings.audioName, &AudioSettingsModel::audioNameChanged);
    assign(timingCues_, settings.timingCues, &AudioSettingsModel::timingCuesChanged);
    assign(formTips_, settings.formTips, &AudioSettingsModel::formTipsChanged);
}

AudioSettingsController* AudioSettingsModel::settings() {
    if (player_.isEmpty()) {
        return nullptr;
    }
    return &store().notifier(audioSettingsControllerFamily(player_.toStdString()));
}

void AudioSettingsModel::toggleAudioName() {
    if (auto* controller = settings()) {
        controller->setAudioName();
    }
}

void AudioSettingsModel::toggleTimingCues() {
    if (auto* controller = settings()) {
        controller->setTimingCues();
    }
}

void AudioSettingsModel::toggleFormTips() {
    if (auto* controller = settings()) {
        controller->setFormTips();
    }
}

}  // namespace kinora::qt
