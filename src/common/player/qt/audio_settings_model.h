#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "common/player/audio_settings.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The three audio choices of one player for its settings sheet, and their toggles. Each player
/// keeps its own choices; a player's view model derives from this one and names its holder.
class AudioSettingsModel : public kinora::qt::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a player's own settings model stands for it")
    KINORA_READONLY_PROPERTY(bool, audioName)
    KINORA_READONLY_PROPERTY(bool, timingCues)
    KINORA_READONLY_PROPERTY(bool, formTips)

public:
    Q_INVOKABLE void toggleAudioName() { settings().setAudioName(); }
    Q_INVOKABLE void toggleTimingCues() { settings().setTimingCues(); }
    Q_INVOKABLE void toggleFormTips() { settings().setFormTips(); }

protected:
    template <class Controller>
    AudioSettingsModel(const NotifierProvider<Controller>& provider, QObject* parent)
        : ViewModel(parent),
          observeSettings_([this, &provider] {
              observe(provider, [this](const AudioSettings& settings) { show(settings); });
          }),
          settings_([this, &provider]() -> AudioSettingsController& { return store().notifier(provider); }) {}

    void start() override { observeSettings_(); }

private:
    void show(const AudioSettings& settings);
    AudioSettingsController& settings() { return settings_(); }

    std::function<void()> observeSettings_;
    std::function<AudioSettingsController&()> settings_;
};

}  // namespace kinora::qt
