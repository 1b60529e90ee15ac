#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "features/workout/domain/workout_template.h"
#include "platform/qt/load_state.h"
#include "platform/qt/record_list_model.h"

namespace kinora::qt {

/// The ready-made workouts as their screen shows them: which view (loading, error or data), which
/// body the data shows, and the three lists as list models (rows keyed by template id, categories
/// by name), so a reload updates rows in place. Observing it keeps the controller alive; every new
/// screen loads again.
class WorkoutPregeneratedModel : public kinora::qt::LoadingViewModel {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The body of the data view: the empty text, the grid of every workout, or the recommended
    /// section followed by the categories.
    enum Content { Empty, Grid, Sections };
    Q_ENUM(Content)

private:
    KINORA_READONLY_PROPERTY(kinora::qt::WorkoutPregeneratedModel::Content, content, Empty)
    Q_PROPERTY(kinora::qt::RecordListModelBase* recommended READ recommended CONSTANT)
    Q_PROPERTY(kinora::qt::RecordListModelBase* categories READ categories CONSTANT)
    Q_PROPERTY(kinora::qt::RecordListModelBase* workouts READ workouts CONSTANT)

public:
    using LoadingViewModel::LoadingViewModel;

    RecordListModelBase* recommended() { return &recommended_; }
    RecordListModelBase* categories() { return &categories_; }
    RecordListModelBase* workouts() { return &workouts_; }

    /// Remembers the template and opens the loading screen above the list.
    Q_INVOKABLE void openWorkout(qint64 templateId);

protected:
    void start() override;

private:
    RecordListModel<WorkoutTemplate> recommended_{[](const WorkoutTemplate& t) { return t.id; }, this};
    RecordListModel<WorkoutCategory> categories_{[](const WorkoutCategory& c) { return c.name; }, this};
    RecordListModel<WorkoutTemplate> workouts_{[](const WorkoutTemplate& t) { return t.id; }, this};
};

}  // namespace kinora::qt
