/*
 * Turns the page's assessment id into an observed preview: the latest loaded value is kept whole
 * in confirm_, while QML gets only the small view built from it. inputScore() passes that kept
 * value on to the confirm route, so it does nothing until a load has arrived.
 */
#include "features/assessments/presentation/qt/assessment_preview_model.h"

#include <any>

#include "features/assessments/presentation/controllers/assessment_preview_screen_controller.h"
#include "navigation/router_provider.h"
#include "navigation/routes.h"

namespace kinora::qt {

void AssessmentPreviewModel::start() {
    const auto id = parseDecimalInteger(pageParameter(QStringLiteral("assessmentId")).toStdString());
    if (!id) {
        // Not told yet which assessment (the page arrives after the screen is made).
        confirm_.reset();
        setLoadState(LoadState::Loading);
        return;
    }
    observe(assessmentPreviewScreenControllerProvider(*id), [this](const Loadable<InitialAssessmentsConfirm>& preview) {
        show(preview, [this](const InitialAssessmentsConfirm& shown) {
            // An equal value delivered again leaves both the kept copy and the view untouched.
            if (confirm_ != shown) {
                confirm_ = shown;
                assign(assessment_, AssessmentPreviewView::of(shown.assessment), &AssessmentPreviewModel::assessmentChanged);
            }
        });
    });
}

void AssessmentPreviewModel::inputScore() {
    if (confirm_) {
        store().read(routerProvider)->push(std::string(routes::assessmentConfirm.path), std::any(*confirm_));
    }
}

}  // namespace kinora::qt
