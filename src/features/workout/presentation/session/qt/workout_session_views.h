#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "features/workout/presentation/session/controllers/workout_session_state.h"
#include "platform/qt/value_list.h"

// The texts of the workout player's four views, each made from its case of the session's state.
// They reach QML as values: `session.phase.blockName`.

namespace kinora::qt {

/// The phase view: the lead-in length, "Phase n / m" and the block's name in title case.
struct WorkoutPhaseView {
    Q_GADGET
    QML_VALUE_TYPE(workoutPhaseView)
    Q_PROPERTY(int seconds MEMBER seconds)
    Q_PROPERTY(QString phase MEMBER phase)
    Q_PROPERTY(QString blockName MEMBER blockName)

public:
    int seconds = 0;
    QString phase;
    QString blockName;

    static WorkoutPhaseView of(const WorkoutSessionState::showPhase& phase);
    bool operator==(const WorkoutPhaseView&) const = default;
};

/// The coming-up view: the lead-in length, "get ready" or "take a rest", and the exercise to come.
struct WorkoutComingUpView {
    Q_GADGET
    QML_VALUE_TYPE(workoutComingUpView)
    Q_PROPERTY(int seconds MEMBER seconds)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString exerciseName MEMBER exerciseName)
    Q_PROPERTY(QString videoUrl MEMBER videoUrl)

public:
    int seconds = 0;
    QString label;
    QString exerciseName;
    QString videoUrl;

    static WorkoutComingUpView of(const WorkoutSessionState::comingUp& coming);
    bool operator==(const WorkoutComingUpView&) const = default;
};

/// The exercise view: the slot being played, its countdown length (`duration`), where it stands
/// ("Move n of m" or "Last move") and the exercise's instructions.
struct WorkoutExerciseView {
    Q_GADGET
    QML_VALUE_TYPE(workoutExerciseView)
    Q_PROPERTY(QString exerciseName MEMBER exerciseName)
    Q_PROPERTY(QString videoUrl MEMBER videoUrl)
    Q_PROPERTY(int duration MEMBER duration)
    Q_PROPERTY(QString blockName MEMBER blockName)
    Q_PROPERTY(QString modality MEMBER modality)
    Q_PROPERTY(QString move MEMBER move)
    Q_PROPERTY(bool firstSlot MEMBER firstSlot)
    Q_PROPERTY(QStringList instructions MEMBER instructions)

public:
    QString exerciseName;
    QString videoUrl;
    int duration = 0;
    QString blockName;
    QString modality;
    QString move;
    bool firstSlot = false;
    QStringList instructions;

    static WorkoutExerciseView of(const WorkoutSessionState::showExercise& shown, int duration);
    bool operator==(const WorkoutExerciseView&) const = default;
};

/// One row of the completion's summary: its icon, title and value.
struct WorkoutCompleteRow {
    Q_GADGET
    QML_VALUE_TYPE(workoutCompleteRow)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString icon;
    QString title;
    QString value;

    bool operator==(const WorkoutCompleteRow&) const = default;
};

KINORA_VALUE_LIST(WorkoutCompleteRowList, kinora::qt::WorkoutCompleteRow)

/// The completion view: the workout's name and its summary (time, exercises, body area, focus).
struct WorkoutCompleteView {
    Q_GADGET
    QML_VALUE_TYPE(workoutCompleteView)
    Q_PROPERTY(QString workoutName MEMBER workoutName)
    Q_PROPERTY(QList<kinora::qt::WorkoutCompleteRow> rows MEMBER rows)

public:
    QString workoutName;
    QList<WorkoutCompleteRow> rows;

    static WorkoutCompleteView of(const WorkoutSessionState::sessionComplete& complete);
    bool operator==(const WorkoutCompleteView&) const = default;
};

}  // namespace kinora::qt
