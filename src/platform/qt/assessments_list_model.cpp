/*
 * Feeds the list screen from two separate observations, one for the assessments and one for the
 * completed count. Each is compared with what is already shown, so QML hears only of real changes.
 * Opening an entry just pushes its location on the router.
 */
#include "platform/qt/assessments_list_model.h"

#include "core/error_text.h"
#include "features/assessments/presentation/controllers/assessments_list_controller.h"
#include "navigation/router_provider.h"
#include "navigation/routes.h"
#include "platform/qt/qml_value.h"

namespace kinora::qt {

void AssessmentsListModel::start() {
    observe(assessmentsListControllerProvider,
            [this](const Loadable<std::vector<Assessment>>& list) { onList(list); });
    observe(completedAssesmentCountProvider, [this](int count) {
        if (count != completedCount_) {
            completedCount_ = count;
            emit completedCountChanged();
        }
    });
}

void AssessmentsListModel::onList(const Loadable<std::vector<Assessment>>& list) {
    // Status and error are gathered in locals and compared once at the end, so one statusChanged
    // covers both.
    Status status = Loading;
    QString error;
    switch (list.shown()) {
        case LoadableView::loading:
            break;
        case LoadableView::error:
            status = Error;
            error = QString::fromStdString(kinora::errorText(list.error()));
            break;
        case LoadableView::data:
            status = Data;
            // While refreshing, the previous list stays.
            if (const auto* shown = list.valueOrNull()) {
                const QVariant qml = toQml(*shown);
                // The converted lists are compared, so a refresh that brings equal entries emits
                // nothing. The list is also set before the status, so it is there when Data is
                // announced.
                if (qml.toList() != assessments_) {
                    assessments_ = qml.toList();
                    emit assessmentsChanged();
                }
            }
            break;
    }
    if (status != status_ || error != errorText_) {
        status_ = status;
        errorText_ = error;
        emit statusChanged();
    }
}

void AssessmentsListModel::openAssessment(qint64 id) {
    store().read(routerProvider)->push(assessmentLocation(id));
}

}  // namespace kinora::qt
