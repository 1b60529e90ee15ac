#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "features/assessments/domain/initial_assessments_confirm.h"
#include "platform/qt/view_model.h"
#include "theme/color.h"

namespace kinora::qt {

/// The confirm screen of one assessment. Its record (`InitialAssessmentsConfirm`) is the value
/// pushed with the screen's page, or is given directly as `initial` (a `RecordHandle`). It shows
/// the confirm controller of that record's assessment and reports the moments the screen reacts
/// to:
///   - `switchSidesRequested` when the answers reach "first side confirmed" (bilateral
///     assessment, left side stored, nothing else chosen);
///   - `submissionFailed(text)` (the failure's text, capped for a dialog) / `submissionSucceeded`
///     when the submission's outcome changes to an error / to a success.
/// Each reaction observes only its part of the state, so an equal state stays silent.
class AssessmentConfirmModel : public kinora::qt::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// The record to answer as a handle, instead of the page's value.
    KINORA_KEY_PROPERTY(QVariant, initial, setInitial)

    KINORA_READONLY_PROPERTY(bool, ready, false)
    /// The name and video of the assessment to answer.
    KINORA_READONLY_PROPERTY(QString, label)
    KINORA_READONLY_PROPERTY(QString, videoUrl)
    /// The same assessment as a `RecordHandle<Assessment>`, for the answer inputs.
    KINORA_READONLY_PROPERTY(QVariant, assessmentHandle)
    /// The question as styled text: the side word in the assessments colour.
    KINORA_READONLY_PROPERTY(QString, question)
    KINORA_READONLY_PROPERTY(QString, directions)
    /// The name of the answer input for the assessment's type; "" when the type has none.
    KINORA_READONLY_PROPERTY(QString, inputName)
    KINORA_READONLY_PROPERTY(bool, canConfirm, false)
    KINORA_READONLY_PROPERTY(bool, submitting, false)

    // The completion dialog.
    KINORA_READONLY_PROPERTY(bool, hasNextSubAssessment, false)
    KINORA_READONLY_PROPERTY(bool, hasPrimary, false)
    KINORA_READONLY_PROPERTY(QString, primaryLabel)
    KINORA_READONLY_PROPERTY(QString, secondaryLabel)

public:
    using ViewModel::ViewModel;

    Q_INVOKABLE void confirm();
    Q_INVOKABLE void resetValues();
    /// "Next assessment": replaces the screen by the confirm screen of the next sub-assessment;
    /// "Do another assessment": replaces it by the preview of the next assessment.
    Q_INVOKABLE void primaryAction();
    /// "GO BACK" leaves the module; "SEE ALL" returns to the assessments list.
    Q_INVOKABLE void secondaryAction();

signals:
    void switchSidesRequested();
    void submissionFailed(const QString& text);
    void submissionSucceeded();

protected:
    void start() override;

private:
    void show(std::optional<InitialAssessmentsConfirm> record);
    void observeController();
    void setQuestion(bool leftConfirmed, Argb sideColour);

    std::optional<InitialAssessmentsConfirm> confirm_;
    std::optional<Assessment> nextSubAssessment_;
    Subscription answersReaction_;
    Subscription outcomeReaction_;
};

}  // namespace kinora::qt
