/*
 * Converts a domain question into the value its QML tile binds to. One pass over the answers fills
 * both the button list and the summary of chosen ones, while the title and question text are
 * looked up in the translations by the domain strings themselves.
 */
#include "features/workout/presentation/builder/qt/workout_question_view.h"

#include "features/workout/presentation/builder/controllers/buildr_session_input_controller.h"
#include "platform/qt/module_text.h"

namespace kinora::qt {

namespace {
// The backend's answers (equipment, areas, focuses) have no entry and stay as they come.
QString answerText(const QuestionAnswer& answer) {
    // Only the length answer is built from its `value`, put into a translated pattern; the others
    // show their `description`.
    if (answer.questionId == kLengthQuestionId) {
        return translated(kWorkoutQuestionsContext, kMinutesAnswer)
            .arg(QString::fromStdString(answer.value));
    }
    return QString::fromStdString(answer.description);
}
}  // namespace

WorkoutQuestionView WorkoutQuestionView::of(const WorkoutQuestion& question, bool enabled) {
    QList<QuestionAnswerView> answers;
    QStringList chosen;
    for (const QuestionAnswer& answer : question.answers) {
        answers.push_back({answerText(answer), answer.selected});
        if (answer.selected) {
            // Reuses the text just pushed, so summary and button agree: chosen "A" and "B" give
            // two lines, none gives an empty string.
            chosen.push_back(answers.back().description);
        }
    }
    return {
        .type = QString::fromStdString(question.type),
        .title = translated(kWorkoutQuestionsContext, question.type),
        .icon = QString::fromStdString(question.icon),
        .answersSelected = chosen.join(QLatin1Char('\n')),
        .question = translated(kWorkoutQuestionsContext, question.question),
        .answers = std::move(answers),
        .enabled = enabled,
    };
}

}  // namespace kinora::qt
