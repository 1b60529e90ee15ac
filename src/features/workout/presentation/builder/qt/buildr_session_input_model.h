#pragma once

#include <QObject>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "features/workout/domain/workout_question.h"
#include "features/workout/presentation/builder/qt/workout_question_view.h"
#include "platform/qt/load_state.h"

namespace kinora::qt {

/// The session builder as its screen shows it: which view (a reload keeps the questions shown),
/// the four questions (each with `enabled`, whether its tile opens), and
/// whether "BUILD SESSION" is enabled.
class BuildrSessionInputModel : public kinora::qt::LoadingViewModel {
    Q_OBJECT
    QML_ELEMENT
    KINORA_READONLY_PROPERTY(QList<kinora::qt::WorkoutQuestionView>, questions)
    KINORA_READONLY_PROPERTY(bool, valid, false)

public:
    using LoadingViewModel::LoadingViewModel;

    /// Chooses or un-chooses answer `answerIndex` of question `questionIndex` (list places).
    Q_INVOKABLE void toggleAnswer(int questionIndex, int answerIndex);
    /// "BUILD SESSION": forgets a ready-made workout chosen before and opens the loading screen.
    Q_INVOKABLE void buildSession();

protected:
    void start() override;

private:
    void showQuestions(const std::vector<WorkoutQuestion>& questions);

    std::vector<WorkoutQuestion> shown_;
};

}  // namespace kinora::qt
