#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "features/assessments/domain/initial_assessments_confirm.h"
#include "features/assessments/presentation/qt/assessment_preview_view.h"
#include "platform/qt/load_state.h"

namespace kinora::qt {

/// The preview of one assessment, given by its page's path parameter `assessmentId`: which view
/// to show and the assessment to introduce (the first sub-assessment when it has any). Observing
/// it keeps the preview controller of that id alive, so every visit fetches afresh.
class AssessmentPreviewModel : public kinora::qt::LoadingViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// The assessment to answer (empty until loaded).
    KINORA_READONLY_PROPERTY(kinora::qt::AssessmentPreviewView, assessment)

public:
    using LoadingViewModel::LoadingViewModel;

    /// Opens the confirm screen for the loaded assessment over the preview.
    Q_INVOKABLE void inputScore();

protected:
    void start() override;

private:
    std::optional<InitialAssessmentsConfirm> confirm_;
};

}  // namespace kinora::qt
