#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "platform/qt/view_model.h"

namespace kinora {
class AudioSettingsController;
}

namespace kinora::qt {

/// The three audio choices of one player for its settings sheet, and their toggles. Each player
/// keeps its own choices; `player` names whose they are ("workout", "prescription"). Without a
/// player it shows the choices as they start and its toggles do nothing.
class AudioSettingsModel : public kinora::qt::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KINORA_KEY_PROPERTY(QString, player, setPlayer)
    KINORA_READONLY_PROPERTY(bool, audioName, true)
    KINORA_READONLY_PROPERTY(bool, timingCues, true)
    KINORA_READONLY_PROPERTY(bool, formTips, true)

public:
    using ViewModel::ViewModel;

    Q_INVOKABLE void toggleAudioName();
    Q_INVOKABLE void toggleTimingCues();
    Q_INVOKABLE void toggleFormTips();

protected:
    void start() override;

private:
    AudioSettingsController* settings();
};

}  // namespace kinora::qt
