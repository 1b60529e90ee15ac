#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "core/store/loadable.h"
#include "features/workout/presentation/controllers/workout_pregenerated_state.h"
#include "features/workout/presentation/qt/workout_category_list_model.h"
#include "features/workout/presentation/qt/workout_template_list_model.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The ready-made workouts as their screen shows them: which view (loading, error or data,
/// following `Loadable::shown`), which body the data shows, and the three lists as list models.
/// Observing it keeps the controller alive; every new screen loads again.
class WorkoutPregeneratedModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(Content content READ content NOTIFY statusChanged)
    Q_PROPERTY(kinora::qt::WorkoutTemplateListModel* recommended READ recommended CONSTANT)
    Q_PROPERTY(kinora::qt::WorkoutCategoryListModel* categories READ categories CONSTANT)
    Q_PROPERTY(kinora::qt::WorkoutTemplateListModel* workouts READ workouts CONSTANT)

public:
    enum Status { Loading, Data, Error };
    Q_ENUM(Status)
    /// The body of the data view: the empty text, the grid of every workout, or the recommended
    /// section followed by the categories.
    enum Content { Empty, Grid, Sections };
    Q_ENUM(Content)

    explicit WorkoutPregeneratedModel(QObject* parent = nullptr) : ViewModel(parent) {}

    Status status() const { return status_; }
    Content content() const { return content_; }
    WorkoutTemplateListModel* recommended() { return &recommended_; }
    WorkoutCategoryListModel* categories() { return &categories_; }
    WorkoutTemplateListModel* workouts() { return &workouts_; }

    /// Remembers the template and opens the loading screen above the list.
    Q_INVOKABLE void openWorkout(qint64 templateId);

signals:
    void statusChanged();

protected:
    void start() override;

private:
    void onState(const Loadable<WorkoutPregeneratedState>& state);

    Status status_ = Loading;
    Content content_ = Empty;
    WorkoutTemplateListModel recommended_{this};
    WorkoutCategoryListModel categories_{this};
    WorkoutTemplateListModel workouts_{this};
};

}  // namespace kinora::qt
