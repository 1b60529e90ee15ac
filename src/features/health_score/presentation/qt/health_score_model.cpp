#include "features/health_score/presentation/qt/health_score_model.h"

#include <QColor>
#include <QVariantMap>

#include "features/health_score/presentation/controllers/flag_color.h"
#include "features/health_score/presentation/controllers/health_score_controller.h"

namespace kinora::qt {

namespace {

QVariantList rowsOf(const std::vector<UserBodyFlag>& flags) {
    QVariantList rows;
    for (const UserBodyFlag& flag : flags) {
        rows.push_back(QVariantMap{
            {"label", QString::fromStdString(flag.label)},
            {"color", QColor::fromRgba(flagColor(flag.status))},
        });
    }
    return rows;
}

}  // namespace

void HealthScoreModel::start() {
    observe(healthScoreControllerProvider, [this](const Loadable<HealthScoreState>& value) {
        show(value, [this](const HealthScoreState& state) {
            assign(score_, static_cast<int>(state.score), &HealthScoreModel::scoreChanged);
            assign(bodyFlags_, rowsOf(state.userBodyFlags), &HealthScoreModel::bodyFlagsChanged);
            assign(totalBodyFlags_, static_cast<int>(state.totalBodyFlags), &HealthScoreModel::totalBodyFlagsChanged);
        });
    });
}

void HealthScoreModel::setList(bool showAll) {
    store().notifier(healthScoreControllerProvider).setList(showAll);
}

}  // namespace kinora::qt
