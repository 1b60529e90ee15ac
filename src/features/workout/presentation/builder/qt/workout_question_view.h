#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "features/workout/domain/workout_question.h"
#include "platform/qt/value_list.h"

namespace kinora::qt {

/// One answer of a builder question as its button shows it.
struct QuestionAnswerView {
    Q_GADGET
    QML_VALUE_TYPE(questionAnswerView)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString description;
    bool selected = false;

    bool operator==(const QuestionAnswerView&) const = default;
};

/// One builder question as its tile shows it: its `type` (which names the question) and the
/// tile's `title` (the type in the module's language), icon and summary of the chosen answers,
/// the question, its answers, and whether the tile opens (`enabled`).
struct WorkoutQuestionView {
    Q_GADGET
    QML_VALUE_TYPE(workoutQuestionView)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString answersSelected MEMBER answersSelected)
    Q_PROPERTY(QString question MEMBER question)
    Q_PROPERTY(QList<kinora::qt::QuestionAnswerView> answers MEMBER answers)
    Q_PROPERTY(bool enabled MEMBER enabled)

public:
    QString type;
    QString title;
    QString icon;
    QString answersSelected;
    QString question;
    QList<QuestionAnswerView> answers;
    bool enabled = false;

    static WorkoutQuestionView of(const WorkoutQuestion& question, bool enabled);
    bool operator==(const WorkoutQuestionView&) const = default;
};

KINORA_VALUE_LIST(QuestionAnswerViewList, kinora::qt::QuestionAnswerView)
KINORA_VALUE_LIST(WorkoutQuestionViewList, kinora::qt::WorkoutQuestionView)

}  // namespace kinora::qt
