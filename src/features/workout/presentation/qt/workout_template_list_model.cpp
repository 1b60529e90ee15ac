/*
 * Exposes a list of workout templates to QML, one role for each shown field. setTemplates() is the
 * way in: it compares the new list with the held copy and announces the smallest change it can,
 * from nothing, through single rows, to a full reset.
 */
#include "features/workout/presentation/qt/workout_template_list_model.h"

namespace kinora::qt {

int WorkoutTemplateListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent means a row is being asked for its children, and rows have
    // none.
    return parent.isValid() ? 0 : count();
}

QVariant WorkoutTemplateListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const WorkoutTemplate& shown = templates_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case TemplateId:
            // Cast to qint64, the type in which openWorkout() takes the id back from QML.
            return QVariant::fromValue(static_cast<qint64>(shown.id));
        case Name:
            return QString::fromStdString(shown.name);
        case LinkToImage:
            return QString::fromStdString(shown.linkToImage);
        case Duration:
            return QVariant::fromValue(static_cast<qint64>(shown.duration));
        case Description:
            return QString::fromStdString(shown.description);
        default:
            return {};
    }
}

QHash<int, QByteArray> WorkoutTemplateListModel::roleNames() const {
    return {{TemplateId, "templateId"},
            {Name, "name"},
            {LinkToImage, "linkToImage"},
            {Duration, "duration"},
            {Description, "description"}};
}

void WorkoutTemplateListModel::setTemplates(const std::vector<WorkoutTemplate>& templates) {
    if (templates == templates_) {
        return;
    }
    if (templates.size() != templates_.size()) {
        // A different length resets the model; the copy is replaced between the two calls, so
        // views do not read a half-changed list.
        beginResetModel();
        templates_ = templates;
        endResetModel();
        emit countChanged();
        return;
    }
    // Same length: rows change in place, so their delegates (and the scroll position) stay.
    for (std::size_t row = 0; row < templates.size(); ++row) {
        if (templates[row] != templates_[row]) {
            templates_[row] = templates[row];
            const QModelIndex changed = index(static_cast<int>(row));
            // No roles are named, which tells views that all of them may have changed. If ids 1,
            // 2, 3 become 1, 5, 3 and the rest is equal, only row 1 is announced.
            emit dataChanged(changed, changed);
        }
    }
}

}  // namespace kinora::qt
