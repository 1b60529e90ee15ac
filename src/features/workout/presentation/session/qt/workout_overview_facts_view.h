/*
 * Carries the overview's texts into QML by converting each std::string of the plain record to a
 * QString. The view model builds a whole new value through of() and announces it with its own
 * signal, since a gadget has no signals for single fields.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>

#include "features/workout/presentation/session/controllers/workout_overview_facts.h"

namespace kinora::qt {

/// The workout overview's texts (`WorkoutOverviewFacts`) as a QML value.
struct WorkoutOverviewFactsView {
    // This macro leaves the access at private, hence the explicit public: below, which the
    // aggregate initialization in of() also needs.
    Q_GADGET
    QML_VALUE_TYPE(workoutOverviewFactsView)
    Q_PROPERTY(QString areaOfBody MEMBER areaOfBody)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString duration MEMBER duration)
    Q_PROPERTY(QString exercises MEMBER exercises)
    Q_PROPERTY(QString modality MEMBER modality)
    Q_PROPERTY(QString equipment MEMBER equipment)
    Q_PROPERTY(QString description MEMBER description)

public:
    QString areaOfBody;
    QString title;
    QString duration;
    QString exercises;
    QString modality;
    QString equipment;
    QString description;

    static WorkoutOverviewFactsView of(const WorkoutOverviewFacts& facts) {
        const auto text = [](const std::string& value) { return QString::fromStdString(value); };
        // Filled by position, so the order must match the member declarations above. All are
        // QString, and a swapped pair would still compile and show the wrong text.
        return {text(facts.areaOfBody), text(facts.title),    text(facts.duration),   text(facts.exercises),
                text(facts.modality),   text(facts.equipment), text(facts.description)};
    }
    bool operator==(const WorkoutOverviewFactsView&) const = default;
};

}  // namespace kinora::qt
