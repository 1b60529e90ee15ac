#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "features/prescriptions/domain/body_segment_exercise.h"
#include "platform/qt/load_state.h"
#include "platform/qt/record_list_model.h"

namespace kinora::qt {

/// The prescriptions list as its screen shows it: which view to show, the segments with their
/// exercises (rows keyed by segment id) and whether the bottom bar casts its shadow. Observing it
/// keeps the categories controller alive, also while the player is open above the list.
class PrescriptionCategoriesModel : public kinora::qt::LoadingViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kinora::qt::RecordListModelBase* segments READ segments CONSTANT)
    KINORA_READONLY_PROPERTY(bool, barCastsShadow)

public:
    explicit PrescriptionCategoriesModel(QObject* parent = nullptr);

    RecordListModelBase* segments() { return &segments_; }

    /// Selects the exercise `exerciseId` of the segment `bodySegmentId`, opens the player above
    /// the list and counts the view.
    Q_INVOKABLE void openExercise(qint64 bodySegmentId, qint64 exerciseId);

protected:
    void start() override;

private:
    RecordListModel<BodySegmentExercise> segments_;
};

}  // namespace kinora::qt
