/*
 * Binds one player's three audio choices to the QML properties and passes toggles on to a
 * controller, which both sides look up by the same player key.
 */
#include "common/player/qt/audio_settings_model.h"

#include "common/player/audio_settings_controller.h"

namespace kinora::qt {

void AudioSettingsModel::start() {
    if (player_.isEmpty()) {
        return;
    }
    const auto settings = audioSettingsControllerFamily(player_.toStdString());
    KINORA_BIND(audioName, settings, &AudioSettings::audioName);
    KINORA_BIND(timingCues, settings, &AudioSettings::timingCues);
    KINORA_BIND(formTips, settings, &AudioSettings::formTips);
}

// Null without a player, which each toggle checks before it calls. The controller is looked up
// anew on every call, so no pointer to it is kept.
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
