#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "core/store/loadable.h"
#include "features/assessments/domain/assessment.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The assessments list as its screen shows it: which view to show (loading, error or the list,
/// following `Loadable::shown`), the listed assessments with their marks and how many of them
/// the user has answered. Observing it keeps the list controller alive.
class AssessmentsListModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY statusChanged)
    Q_PROPERTY(QVariantList assessments READ assessments NOTIFY assessmentsChanged)
    Q_PROPERTY(int completedCount READ completedCount NOTIFY completedCountChanged)

public:
    enum Status { Loading, Data, Error };
    Q_ENUM(Status)

    explicit AssessmentsListModel(QObject* parent = nullptr) : ViewModel(parent) {}

    Status status() const { return status_; }
    QString errorText() const { return errorText_; }
    QVariantList assessments() const { return assessments_; }
    int completedCount() const { return completedCount_; }

    /// Opens the preview of the assessment `id` over the list.
    Q_INVOKABLE void openAssessment(qint64 id);

signals:
    void statusChanged();
    void assessmentsChanged();
    void completedCountChanged();

protected:
    void start() override;

private:
    void onList(const Loadable<std::vector<Assessment>>& list);

    Status status_ = Loading;
    QString errorText_;
    QVariantList assessments_;
    int completedCount_ = 0;
};

}  // namespace kinora::qt
