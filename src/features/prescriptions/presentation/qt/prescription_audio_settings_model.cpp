/*
 * Copies the three audio choices from the prescription settings provider into the view's
 * properties and passes requests for a change back to the same provider. The setters don't touch
 * the properties themselves; a new value arrives through the observation in start.
 */
#include "features/prescriptions/presentation/qt/prescription_audio_settings_model.h"

#include "features/prescriptions/presentation/controllers/prescription_audio_settings_controller.h"

namespace kinora::qt {

void PrescriptionAudioSettingsModel::start() {
    observe(prescriptionAudioSettingsControllerProvider, [this](const AudioSettings& settings) {
        assign(audioName_, settings.audioName, &PrescriptionAudioSettingsModel::audioNameChanged);
        assign(timingCues_, settings.timingCues, &PrescriptionAudioSettingsModel::timingCuesChanged);
        assign(formTips_, settings.formTips, &PrescriptionAudioSettingsModel::formTipsChanged);
    });
}

// Takes no value, like the two setters below: the view only asks for the change, and the settings
// controller determines the result.
void PrescriptionAudioSettingsModel::setAudioName() {
    store().notifier(prescriptionAudioSettingsControllerProvider).setAudioName();
}

void PrescriptionAudioSettingsModel::setTimingCues() {
    store().notifier(prescriptionAudioSettingsControllerProvider).setTimingCues();
}

void PrescriptionAudioSettingsModel::setFormTips() {
    store().notifier(prescriptionAudioSettingsControllerProvider).setFormTips();
}

}  // namespace kinora::qt
