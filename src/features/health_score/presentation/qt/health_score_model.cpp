/*
 * Mirrors the observed health score state into QML properties, turning each flag into a row with a
 * label and a colour. setList() goes the other way: it asks the controller to switch lists, and
 * the new rows come back through the same observer.
 */
#include "features/health_score/presentation/qt/health_score_model.h"

#include "features/health_score/presentation/controllers/health_score_controller.h"

namespace kinora::qt {

namespace {

// Rows keep the order of the flags, and no flags give an empty list.
QList<BodyFlagView> rowsOf(const std::vector<UserBodyFlag>& flags) {
    QList<BodyFlagView> rows;
    for (const UserBodyFlag& flag : flags) {
        rows.push_back(BodyFlagView::of(flag));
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
