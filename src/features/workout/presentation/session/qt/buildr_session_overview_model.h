#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

#include "common/offline/qt/offline_readiness_view.h"
#include "features/workout/domain/workout.h"
#include "features/workout/presentation/session/controllers/workout_overview_rows.h"
#include "features/workout/presentation/session/qt/workout_overview_facts_view.h"
#include "platform/qt/record_list_model.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The generated workout's overview: its texts ready to show (`facts`: areaOfBody, title,
/// duration, exercises, modality, equipment, description), its blocks' headings and exercises as
/// one flat list model (roles of `WorkoutOverviewRow`), how much of it is ready offline, and
/// "GET STARTED". The route opens only
/// once a workout is held; it keeps showing the last one it had.
class BuildrSessionOverviewModel : public kinora::qt::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KINORA_READONLY_PROPERTY(bool, hasWorkout, false)
    KINORA_READONLY_PROPERTY(kinora::qt::WorkoutOverviewFactsView, facts)
    Q_PROPERTY(kinora::qt::RecordListModelBase* rows READ rows CONSTANT)
    /// How much of the session is ready to play offline.
    KINORA_READONLY_PROPERTY(kinora::qt::OfflineReadinessView, offline)

public:
    using ViewModel::ViewModel;

    RecordListModelBase* rows() { return &rows_; }

    /// Counts a started workout and opens the player above the overview.
    Q_INVOKABLE void getStarted();

protected:
    void start() override;

private:
    void showFacts();

    std::optional<Workout> workout_;
    std::int64_t exerciseCount_ = 0;
    RecordListModel<WorkoutOverviewRow> rows_{this};
};

}  // namespace kinora::qt
