/*
 * Connects the question controller with the QML screen: each list of questions from the controller
 * becomes tile rows, and taps come back as places in those rows. showQuestions() keeps the
 * questions behind the rows in `shown_`, so that toggleAnswer() can find the answer meant by a
 * tap.
 */
#include "features/workout/presentation/builder/qt/buildr_session_input_model.h"

#include "features/workout/presentation/builder/controllers/buildr_session_input_controller.h"
#include "features/workout/presentation/controllers/workout_actions.h"

namespace kinora::qt {

void BuildrSessionInputModel::start() {
    observe(buildrSessionInputControllerProvider, [this](const Loadable<std::vector<WorkoutQuestion>>& value) {
        show(value, [this](const std::vector<WorkoutQuestion>& questions) { showQuestions(questions); });
    });
    KINORA_BIND(valid, validWorkoutBuildrProvider);
}

void BuildrSessionInputModel::showQuestions(const std::vector<WorkoutQuestion>& questions) {
    shown_ = questions;
    QList<WorkoutQuestionView> rows;
    for (std::size_t index = 0; index < questions.size(); ++index) {
        rows.push_back(WorkoutQuestionView::of(questions[index], isQuestionEnabled(questions, index)));
    }
    assign(questions_, rows, &BuildrSessionInputModel::questionsChanged);
}

void BuildrSessionInputModel::toggleAnswer(int questionIndex, int answerIndex) {
    // The sign is tested before the cast, since a negative int would become a huge size_t.
    if (questionIndex < 0 || static_cast<std::size_t>(questionIndex) >= shown_.size()) {
        return;
    }
    const WorkoutQuestion& question = shown_[static_cast<std::size_t>(questionIndex)];
    if (answerIndex < 0 || static_cast<std::size_t>(answerIndex) >= question.answers.size()) {
        return;
    }
    // The answer is passed as a reference into `shown_`, which showQuestions() overwrites; the
    // controller reads it only before publishing its new state.
    store()
        .notifier(buildrSessionInputControllerProvider)
        .toggleAnswer(question.answers[static_cast<std::size_t>(answerIndex)], question.multipleChoice);
}

void BuildrSessionInputModel::buildSession() {
    if (valid_) {
        kinora::buildSession(store());
    }
}

}  // namespace kinora::qt
