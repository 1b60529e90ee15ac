/*
 * Copies a question into Qt types for its tile, leaving out ids and backend values because taps
 * are reported by place.
 */
#include "features/workout/presentation/builder/qt/workout_question_view.h"

namespace kinora::qt {

WorkoutQuestionView WorkoutQuestionView::of(const WorkoutQuestion& question, bool enabled) {
    QList<QuestionAnswerView> answers;
    for (const QuestionAnswer& answer : question.answers) {
        // The order must stay that of the question, as BuildrSessionInputModel::toggleAnswer()
        // uses the place as index.
        answers.push_back({QString::fromStdString(answer.description), answer.selected});
    }
    return {
        .type = QString::fromStdString(question.type),
        .icon = QString::fromStdString(question.icon),
        .answersSelected = QString::fromStdString(question.answersSelected),
        .question = QString::fromStdString(question.question),
        .answers = std::move(answers),
        .enabled = enabled,
    };
}

}  // namespace kinora::qt
