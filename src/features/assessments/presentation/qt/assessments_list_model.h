#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "features/assessments/domain/assessment.h"
#include "platform/qt/load_state.h"
#include "platform/qt/record_list_model.h"

namespace kinora::qt {

/// The assessments list as its screen shows it: which view to show (following `Loadable::shown`),
/// the listed assessments with their marks (rows keyed by id) and how many of them the user has
/// answered. Observing it keeps the list controller alive.
class AssessmentsListModel : public kinora::qt::LoadingViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kinora::qt::RecordListModelBase* assessments READ assessments CONSTANT)
    KINORA_READONLY_PROPERTY(int, completedCount)

public:
    explicit AssessmentsListModel(QObject* parent = nullptr);

    RecordListModelBase* assessments() { return &assessments_; }

    /// Opens the preview of the assessment `id` over the list.
    Q_INVOKABLE void openAssessment(qint64 id);

protected:
    void start() override;

private:
    RecordListModel<Assessment> assessments_;
};

}  // namespace kinora::qt
