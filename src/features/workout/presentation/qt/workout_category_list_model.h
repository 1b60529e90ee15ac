#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "features/workout/domain/workout_template.h"
#include "features/workout/presentation/qt/workout_template_list_model.h"

namespace kinora::qt {

/// The filled categories as a QML list model: roles `name` and `templates` (the category's
/// row of workouts, itself a list model). A category keeps its row model while its place in the
/// list stays, so a changed row updates in place.
class WorkoutCategoryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by view models")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { Name = Qt::UserRole + 1, Templates };

    explicit WorkoutCategoryListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int count() const { return static_cast<int>(names_.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setCategories(const std::vector<WorkoutCategory>& categories);

signals:
    void countChanged();

private:
    std::vector<QString> names_;
    std::vector<WorkoutTemplateListModel*> rows_;  // children of this model
};

}  // namespace kinora::qt
