#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

#include "core/store/store.h"
#include "features/assessments/domain/initial_assessments_confirm.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The confirm screen of one assessment. Its record (`InitialAssessmentsConfirm`) is the value
/// pushed with the screen's page, found by the page's key, or is given directly as `initial`
/// (a `RecordHandle`). It shows the confirm controller of that record's assessment and reports
/// the moments the screen reacts to:
///   - `switchSidesRequested` when the answers reach "first side confirmed" (bilateral
///     assessment, left side stored, nothing else chosen);
///   - `submissionFailed(text)` / `submissionSucceeded` when the submission's outcome changes to
///     an error / to a success.
/// Each reaction observes only its part of the state, so an equal state stays silent.
class AssessmentConfirmModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pageKey READ pageKey WRITE setPageKey NOTIFY pageKeyChanged)
    Q_PROPERTY(QVariant initial READ initial WRITE setInitial NOTIFY initialChanged)

    Q_PROPERTY(bool ready READ ready NOTIFY recordChanged)
    /// The assessment to answer, as a map of its fields.
    Q_PROPERTY(QVariantMap assessment READ assessment NOTIFY recordChanged)
    /// The same assessment as a `RecordHandle<Assessment>`, for the answer inputs.
    Q_PROPERTY(QVariant assessmentHandle READ assessmentHandle NOTIFY recordChanged)
    /// The question as runs {text, styled}; the styled run is the side word.
    Q_PROPERTY(QVariantList questionRuns READ questionRuns NOTIFY answersChanged)
    Q_PROPERTY(QString directions READ directions NOTIFY recordChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY answersChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY answersChanged)

    // The completion dialog.
    Q_PROPERTY(bool hasNextSubAssessment READ hasNextSubAssessment NOTIFY recordChanged)
    Q_PROPERTY(bool hasPrimary READ hasPrimary NOTIFY recordChanged)
    Q_PROPERTY(QString primaryLabel READ primaryLabel NOTIFY recordChanged)
    Q_PROPERTY(QString secondaryLabel READ secondaryLabel NOTIFY secondaryLabelChanged)

public:
    explicit AssessmentConfirmModel(QObject* parent = nullptr) : ViewModel(parent) {}

    QString pageKey() const { return pageKey_; }
    void setPageKey(const QString& key);
    QVariant initial() const { return initial_; }
    void setInitial(const QVariant& initial);

    bool ready() const { return confirm_.has_value(); }
    QVariantMap assessment() const { return assessment_; }
    QVariant assessmentHandle() const { return assessmentHandle_; }
    QVariantList questionRuns() const { return questionRuns_; }
    QString directions() const { return directions_; }
    bool canConfirm() const { return hasCurrent_ && !submitting_; }
    bool submitting() const { return submitting_; }
    bool hasNextSubAssessment() const { return nextSubAssessment_.has_value(); }
    bool hasPrimary() const;
    QString primaryLabel() const;
    QString secondaryLabel() const;

    Q_INVOKABLE void confirm();
    Q_INVOKABLE void resetValues();
    /// "Next assessment": replaces the screen by the confirm screen of the next sub-assessment;
    /// "Do another assessment": replaces it by the preview of the next assessment.
    Q_INVOKABLE void primaryAction();
    /// "GO BACK" leaves the module; "SEE ALL" returns to the assessments list.
    Q_INVOKABLE void secondaryAction();

signals:
    void pageKeyChanged();
    void initialChanged();
    void recordChanged();
    void answersChanged();
    void secondaryLabelChanged();

    void switchSidesRequested();
    void submissionFailed(const QString& text);
    void submissionSucceeded();

protected:
    void start() override;

private:
    void resolve();
    void observeController();
    void setQuestion(bool leftConfirmed);

    QString pageKey_;
    QVariant initial_;
    std::optional<InitialAssessmentsConfirm> confirm_;
    std::optional<Assessment> nextSubAssessment_;

    QVariantMap assessment_;
    QVariant assessmentHandle_;
    QVariantList questionRuns_;
    QString directions_;
    bool hasCurrent_ = false;
    bool submitting_ = false;
    std::string startingPage_;

    Observation display_;
    Subscription answersReaction_;
    Subscription outcomeReaction_;
};

}  // namespace kinora::qt
