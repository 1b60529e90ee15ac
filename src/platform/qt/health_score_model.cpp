/*
 * Turns what the health score provider delivers into what the screen binds to: a status with its
 * error text, and the score state with its body flags. start() subscribes, onValue() maps the
 * delivered value and emits a change signal only for the part that differs, and setList() passes
 * the choice between the lists to the same provider's notifier.
 */
#include "platform/qt/health_score_model.h"

#include <QColor>
#include <QVariantMap>

#include "core/error_text.h"
#include "features/health_score/presentation/controllers/flag_color.h"
#include "features/health_score/presentation/controllers/health_score_controller.h"

namespace kinora::qt {

void HealthScoreModel::start() {
    observe(healthScoreControllerProvider, [this](const Loadable<HealthScoreState>& value) { onValue(value); });
}

void HealthScoreModel::onValue(const Loadable<HealthScoreState>& value) {
    Status status = Loading;
    QString error;
    switch (value.shown()) {
        case LoadableView::loading:
            break;
        case LoadableView::error:
            status = Error;
            error = QString::fromStdString(kinora::errorText(value.error()));
            break;
        case LoadableView::data:
            status = Data;
            // An equal state is skipped, so the flag list is not rebuilt and its bindings are not
            // re-evaluated for nothing.
            if (const auto* shown = value.valueOrNull(); shown != nullptr && *shown != state_) {
                state_ = *shown;
                bodyFlags_.clear();
                for (const UserBodyFlag& flag : state_.userBodyFlags) {
                    bodyFlags_.push_back(QVariantMap{
                        {"label", QString::fromStdString(flag.label)},
                        {"color", QColor::fromRgba(flagColor(flag.status))},
                    });
                }
                // Goes out before statusChanged, so the new score and flags are in place when the
                // view switches to Data.
                emit stateChanged();
            }
            break;
    }
    if (status != status_ || error != errorText_) {
        status_ = status;
        errorText_ = error;
        emit statusChanged();
    }
}

void HealthScoreModel::setList(bool showAll) {
    store().notifier(healthScoreControllerProvider).setList(showAll);
}

}  // namespace kinora::qt
