/*
 * Exposes the filled categories to QML as rows of a name and a nested list model. names_ and rows_
 * run in parallel and must keep the same length, as count() reads only the first and data()
 * indexes both.
 */
#include "features/workout/presentation/qt/workout_category_list_model.h"

namespace kinora::qt {

int WorkoutCategoryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant WorkoutCategoryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
        case Name:
            return names_[row];
        case Templates:
            // Handed over as a QObject pointer, which QML can use as a model; this list keeps
            // ownership through the parent.
            return QVariant::fromValue(static_cast<QObject*>(rows_[row]));
        default:
            return {};
    }
}

QHash<int, QByteArray> WorkoutCategoryListModel::roleNames() const {
    return {{Name, "name"}, {Templates, "templates"}};
}

void WorkoutCategoryListModel::setCategories(const std::vector<WorkoutCategory>& categories) {
    const bool sameLength = categories.size() == names_.size();
    if (!sameLength) {
        beginResetModel();
        while (rows_.size() > categories.size()) {
            // Only the surplus goes: from five categories to three, the last two row models are
            // deleted and the first three are reused.
            delete rows_.back();
            rows_.pop_back();
        }
        while (rows_.size() < categories.size()) {
            rows_.push_back(new WorkoutTemplateListModel(this));
        }
        names_.resize(categories.size());
    }
    for (std::size_t row = 0; row < categories.size(); ++row) {
        const QString name = QString::fromStdString(categories[row].name);
        const bool renamed = name != names_[row];
        names_[row] = name;
        rows_[row]->setTemplates(categories[row].workoutTemplates);
        // Within a reset the views read everything again, so single rows are announced only when
        // the length stayed. Only Name is reported, because the nested model stays the same object
        // and signals its own changes.
        if (sameLength && renamed) {
            const QModelIndex changed = index(static_cast<int>(row));
            emit dataChanged(changed, changed, {Name});
        }
    }
    if (!sameLength) {
        endResetModel();
        emit countChanged();
    }
}

}  // namespace kinora::qt
