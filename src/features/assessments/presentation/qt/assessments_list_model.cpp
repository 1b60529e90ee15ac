/*
 * Feeds the observed assessments into a row model keyed by assessment id and binds the completed
 * count to a provider of its own, so the count does not pass through the list callback. Opening a
 * row pushes a route built from its id.
 */
#include "features/assessments/presentation/qt/assessments_list_model.h"

#include "features/assessments/presentation/controllers/assessments_list_controller.h"
#include "navigation/router_provider.h"
#include "navigation/routes.h"

namespace kinora::qt {

AssessmentsListModel::AssessmentsListModel(QObject* parent)
    : LoadingViewModel(parent), assessments_([](const Assessment& assessment) { return assessment.id; }, this) {}

void AssessmentsListModel::start() {
    observe(assessmentsListControllerProvider, [this](const Loadable<std::vector<Assessment>>& list) {
        show(list, [this](const std::vector<Assessment>& shown) { assessments_.setRecords(shown); });
    });
    KINORA_BIND(completedCount, completedAssesmentCountProvider);
}

void AssessmentsListModel::openAssessment(qint64 id) {
    store().read(routerProvider)->push(assessmentLocation(id));
}

}  // namespace kinora::qt
