#include "common/player/qt/audio_settings_model.h"

namespace kinora::qt {

void AudioSettingsModel::show(const AudioSettings& settings) {
    assign(audioName_, settings.audioName, &AudioSettingsModel::audioNameChanged);
    assign(timingCues_, settings.timingCues, &AudioSettingsModel::timingCuesChanged);
    assign(formTips_, settings.formTips, &AudioSettingsModel::formTipsChanged);
}

}  // namespace kinora::qt
