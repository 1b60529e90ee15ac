#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

#include "core/store/loadable.h"
#include "features/workout/domain/workout.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// The generated workout's overview: its texts ready to show (`facts`: areaOfBody, title,
/// duration, exercises, modality, equipment, description), its blocks (each `blockName` and
/// `exercises`, each with `name`, `imageUrl` and `videoUrl`), and "GET STARTED".
class BuildrSessionOverviewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasWorkout READ hasWorkout NOTIFY workoutChanged)
    Q_PROPERTY(QVariantMap facts READ facts NOTIFY workoutChanged)
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY workoutChanged)

public:
    explicit BuildrSessionOverviewModel(QObject* parent = nullptr) : ViewModel(parent) {}

    bool hasWorkout() const { return workout_.has_value(); }
    QVariantMap facts() const { return facts_; }
    QVariantList blocks() const { return blocks_; }

    /// Counts a started workout and opens the player above the overview.
    Q_INVOKABLE void getStarted();

signals:
    void workoutChanged();

protected:
    void start() override;

private:
    void show();

    std::optional<Workout> workout_;
    std::int64_t exerciseCount_ = 0;
    QVariantMap facts_;
    QVariantList blocks_;
};

}  // namespace kinora::qt
