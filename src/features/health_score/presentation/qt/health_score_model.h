#pragma once

#include <QObject>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include "features/health_score/presentation/qt/body_flag_view.h"
#include "platform/qt/load_state.h"

namespace kinora::qt {

/// The health score as its screen shows it: which view to show, the score, the flags shown now
/// (each with its `label` and square `color`) and how many flags the backend gave. Observing it
/// keeps the controller alive; leaving the screen discards it, so the next visit loads again.
class HealthScoreModel : public kinora::qt::LoadingViewModel {
    Q_OBJECT
    QML_ELEMENT
    KINORA_READONLY_PROPERTY(int, score)
    KINORA_READONLY_PROPERTY(QList<kinora::qt::BodyFlagView>, bodyFlags)
    KINORA_READONLY_PROPERTY(int, totalBodyFlags)

public:
    using LoadingViewModel::LoadingViewModel;

    /// Shows all flags (`showAll`) or the short list.
    Q_INVOKABLE void setList(bool showAll);

protected:
    void start() override;
};

}  // namespace kinora::qt
