#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "core/store/loadable.h"
#include "features/assessments/domain/initial_assessments_confirm.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The preview of one assessment, given by the route's `assessmentId` (decimal text): which view
/// to show and the assessment to introduce (the first sub-assessment when it has any). Observing
/// it keeps the preview controller of that id alive, so every visit fetches afresh.
class AssessmentPreviewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString assessmentId READ assessmentId WRITE setAssessmentId NOTIFY assessmentIdChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY statusChanged)
    /// The assessment to answer, as a map of its fields (empty until loaded).
    Q_PROPERTY(QVariantMap assessment READ assessment NOTIFY assessmentChanged)

public:
    enum Status { Loading, Data, Error };
    Q_ENUM(Status)

    explicit AssessmentPreviewModel(QObject* parent = nullptr) : ViewModel(parent) {}

    QString assessmentId() const { return assessmentId_; }
    void setAssessmentId(const QString& id);
    Status status() const { return status_; }
    QString errorText() const { return errorText_; }
    QVariantMap assessment() const { return assessment_; }

    /// Opens the confirm screen for the loaded assessment over the preview.
    Q_INVOKABLE void inputScore();

signals:
    void assessmentIdChanged();
    void statusChanged();
    void assessmentChanged();

protected:
    void start() override { observePreview(); }

private:
    void observePreview();
    void onPreview(const Loadable<InitialAssessmentsConfirm>& preview);
    void setStatus(Status status, const QString& error);

    QString assessmentId_;
    Status status_ = Loading;
    QString errorText_;
    QVariantMap assessment_;
    std::optional<InitialAssessmentsConfirm> confirm_;
    Observation preview_;
};

}  // namespace kinora::qt
