/*
 * Turns the route's id text into an observed preview and its outcome into a status, an error text
 * and a map for the screen. The id selects the controller, onPreview() sorts what it delivers, and
 * the loaded record is kept in confirm_ so that inputScore() can hand it to the confirm screen.
 */
#include "platform/qt/assessment_preview_model.h"

#include <any>

#include "core/error_text.h"
#include "features/assessments/presentation/controllers/assessment_preview_screen_controller.h"
#include "navigation/router_provider.h"
#include "navigation/routes.h"
#include "platform/qt/qml_value.h"

namespace kinora::qt {

void AssessmentPreviewModel::setAssessmentId(const QString& id) {
    if (id == assessmentId_) {
        return;
    }
    assessmentId_ = id;
    emit assessmentIdChanged();
    if (isComplete()) {
        observePreview();
    }
}

void AssessmentPreviewModel::observePreview() {
    // Text that doesn't parse as a number, such as "abc", is treated like a missing id: the model
    // shows Loading, not Error.
    const auto id = parseDecimalInteger(assessmentId_.toStdString());
    if (!id) {
        // Not told yet which assessment (the page arrives after the screen is made).
        preview_.clear();
        confirm_.reset();
        setStatus(Loading, {});
        return;
    }
    preview_.observe(store(), assessmentPreviewScreenControllerProvider(*id),
                     [this](const Loadable<InitialAssessmentsConfirm>& preview) { onPreview(preview); });
}

void AssessmentPreviewModel::onPreview(const Loadable<InitialAssessmentsConfirm>& preview) {
    switch (preview.shown()) {
        case LoadableView::loading:
            setStatus(Loading, {});
            return;
        case LoadableView::error:
            setStatus(Error, QString::fromStdString(kinora::errorText(preview.error())));
            return;
        case LoadableView::data:
            break;
    }
    // The map is rebuilt only for a different record, and before the status turns to Data, so
    // handlers of statusChanged already find the assessment in place.
    if (const auto* shown = preview.valueOrNull(); shown != nullptr && confirm_ != *shown) {
        confirm_ = *shown;
        assessment_ = toQml(shown->assessment).toMap();
        emit assessmentChanged();
    }
    setStatus(Data, {});
}

void AssessmentPreviewModel::setStatus(Status status, const QString& error) {
    if (status != status_ || error != errorText_) {
        status_ = status;
        errorText_ = error;
        emit statusChanged();
    }
}

void AssessmentPreviewModel::inputScore() {
    if (!confirm_) {
        return;
    }
    // The page gets its own copy of the record, so later changes to confirm_ don't reach it.
    store().read(routerProvider)->push(std::string(routes::assessmentConfirm.path), std::any(*confirm_));
}

}  // namespace kinora::qt
