/*
 * Presents the session builder's questions to QML and passes the user's taps back. The questions
 * and their validity arrive through two separate observations, which fill the cached properties
 * and signal only on a change. Taps are checked against the cached questions and sent to the
 * controller; the cache itself changes only when the observation delivers new questions.
 */
#include "features/workout/presentation/qt/buildr_session_input_model.h"

#include "features/workout/presentation/controllers/buildr_session_input_controller.h"
#include "features/workout/presentation/controllers/workout_actions.h"
#include "platform/qt/qml_value.h"

namespace kinora::qt {

void BuildrSessionInputModel::start() {
    observe(buildrSessionInputControllerProvider,
            [this](const Loadable<std::vector<WorkoutQuestion>>& questions) { onQuestions(questions); });
    observe(validWorkoutBuildrProvider, [this](bool valid) {
        if (valid != valid_) {
            valid_ = valid;
            emit validChanged();
        }
    });
}

void BuildrSessionInputModel::onQuestions(const Loadable<std::vector<WorkoutQuestion>>& questions) {
    // The new status is worked out first and published last, so the questions are in place before
    // statusChanged tells the view to show them.
    Status status = Loading;
    switch (questions.shown()) {
        case LoadableView::loading:
            break;
        case LoadableView::error:
            status = Error;
            break;
        case LoadableView::data:
            status = Data;
            if (const auto* shown = questions.valueOrNull()) {
                showQuestions(*shown);
            }
            break;
    }
    if (status != status_) {
        status_ = status;
        emit statusChanged();
    }
}

void BuildrSessionInputModel::showQuestions(const std::vector<WorkoutQuestion>& questions) {
    // questions_ starts empty, so an empty first list would compare equal; the second test lets it
    // through, and questionsChanged is still emitted.
    if (questions == questions_ && !questionsQml_.isEmpty()) {
        return;
    }
    questions_ = questions;
    QVariantList shown;
    for (std::size_t index = 0; index < questions.size(); ++index) {
        QVariantMap question = toQml(questions[index]).toMap();
        // Whether a question is enabled is judged from the whole list, so one changed answer can
        // alter other tiles; that is why all the maps are built again.
        question.insert(QStringLiteral("enabled"), isQuestionEnabled(questions, index));
        shown.push_back(question);
    }
    questionsQml_ = shown;
    emit questionsChanged();
}

void BuildrSessionInputModel::toggleAnswer(int questionIndex, int answerIndex) {
    // The sign is tested before the cast, since -1 as a size_t would become a huge number.
    if (questionIndex < 0 || static_cast<std::size_t>(questionIndex) >= questions_.size()) {
        return;
    }
    const WorkoutQuestion& question = questions_[static_cast<std::size_t>(questionIndex)];
    if (answerIndex < 0 || static_cast<std::size_t>(answerIndex) >= question.answers.size()) {
        return;
    }
    store()
        .notifier(buildrSessionInputControllerProvider)
        .toggleAnswer(question.answers[static_cast<std::size_t>(answerIndex)], question.multipleChoice);
}

void BuildrSessionInputModel::buildSession() {
    if (valid_) {
        // The qualifier is needed: inside the class the plain name finds this method, which takes
        // no store.
        kinora::buildSession(store());
    }
}

}  // namespace kinora::qt
