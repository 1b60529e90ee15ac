/*
 * Feeds the list view from the categories controller and passes tile taps on to
 * openPrescribedExercise. The rows and the shadow flag are set in one callback from the same list,
 * so they agree with each other.
 */
#include "features/prescriptions/presentation/qt/prescription_categories_model.h"

#include "features/prescriptions/presentation/controllers/prescription_categories_controller.h"

namespace kinora::qt {

// Rows are identified by segment id rather than by position.
PrescriptionCategoriesModel::PrescriptionCategoriesModel(QObject* parent)
    : LoadingViewModel(parent), segments_([](const BodySegmentExercise& segment) { return segment.bodySegmentId; }, this) {}

void PrescriptionCategoriesModel::start() {
    observe(prescriptionCategoriesControllerProvider, [this](const Loadable<std::vector<BodySegmentExercise>>& list) {
        show(list, [this](const std::vector<BodySegmentExercise>& shown) {
            segments_.setRecords(shown);
            assign(barCastsShadow_, prescriptionsBarCastsShadow(shown), &PrescriptionCategoriesModel::barCastsShadowChanged);
        });
    });
}

void PrescriptionCategoriesModel::openExercise(qint64 bodySegmentId, qint64 exerciseId) {
    openPrescribedExercise(store(), bodySegmentId, exerciseId);
}

}  // namespace kinora::qt
