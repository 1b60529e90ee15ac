#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "features/workout/domain/workout_template.h"

namespace kinora::qt {

/// Ready-made workouts as a QML list model (roles `templateId`, `name`, `linkToImage`,
/// `duration`, `description`), so long lists create delegates only for the rows in view.
/// Setting an equal list changes nothing; a changed row is reported in place.
class WorkoutTemplateListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by view models")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { TemplateId = Qt::UserRole + 1, Name, LinkToImage, Duration, Description };

    explicit WorkoutTemplateListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int count() const { return static_cast<int>(templates_.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setTemplates(const std::vector<WorkoutTemplate>& templates);

signals:
    void countChanged();

private:
    std::vector<WorkoutTemplate> templates_;
};

}  // namespace kinora::qt
