/*
 * Joins an answer input to the confirm controller of its assessment. Setting the assessment fills
 * the lists of choices and, once the model is complete, starts observing the controller; its
 * states come back as an index and a flag. Choosing or clearing changes no field here: it goes
 * through setAnswer() to the controller, and the observer picks up the result.
 */
#include "platform/qt/assessment_input_answer_model.h"

#include <algorithm>
#include <utility>

#include "core/local_clock.h"
#include "features/assessments/presentation/controllers/assessment_confirm_controller.h"
#include "platform/qt/qml_value.h"
#include "platform/qt/record_handle.h"

namespace kinora::qt {

void AssessmentAnswerModel::setAssessment(const QVariant& handle) {
    std::optional<Assessment> next = RecordHandle<Assessment>::unwrap(handle);
    handle_ = handle;
    // The new handle is kept even for an equal record, but the lists, the observation and the
    // signal are skipped, so a chosen answer isn't disturbed.
    if (next == assessment_) {
        return;
    }
    assessment_ = std::move(next);
    values_.clear();
    images_.clear();
    if (assessment_) {
        values_ = toQml(assessment_->availableAssessmentValues).toList();
        for (const AvailableAssessmentValue& value : assessment_->availableAssessmentValues) {
            images_.push_back(QString::fromStdString(value.assessmentValueImage.value_or("")));
        }
    }
    emit assessmentChanged();
    // Before completion only the fields are filled; start() does the observing then.
    if (isComplete()) {
        observeController();
    }
}

QString AssessmentAnswerModel::videoUrl() const {
    return assessment_ ? QString::fromStdString(assessment_->assessmentVideo) : QString();
}

void AssessmentAnswerModel::observeController() {
    // Must be reset before observing, so that the first state of the new controller counts as its
    // starting point and not as a change.
    seenState_ = false;
    if (!assessment_) {
        controller_.clear();
        if (currentIndex_ != -1 || hasAnswer_) {
            currentIndex_ = -1;
            hasAnswer_ = false;
            emit currentChanged();
        }
        return;
    }
    controller_.observe(store(), assessmentConfirmControllerProvider(*assessment_),
                        [this](const AssessmentConfirmState& state) {
                            const auto& choices = assessment_->availableAssessmentValues;
                            const auto& current = state.currentAvailableAssessmentValue;
                            int index = -1;
                            if (current) {
                                // The match is by equality, not identity. An answer made by
                                // chooseBlank() that equals no choice leaves the index at -1.
                                const auto found = std::find(choices.begin(), choices.end(), *current);
                                if (found != choices.end()) {
                                    index = static_cast<int>(found - choices.begin());
                                }
                            }
                            const bool hasAnswer = current.has_value();
                            // Both parts are compared because a slider's answer can change one
                            // alone: from nothing chosen (-1, false) to a blank answer outside the
                            // list (-1, true).
                            if (index != currentIndex_ || hasAnswer != hasAnswer_) {
                                currentIndex_ = index;
                                hasAnswer_ = hasAnswer;
                                emit currentChanged();
                            }
                            // Only changes count: the state found when the input appears is
                            // where the sliders start anyway.
                            const bool seen = std::exchange(seenState_, true);
                            if (seen && (state.isFirstSideConfirmed() || state.isEmpty())) {
                                emit answersCleared();
                            }
                        });
}

void AssessmentAnswerModel::choose(int index) {
    // An index outside the choices, such as -1, is ignored and doesn't clear the answer; clear()
    // does that.
    if (!assessment_ || index < 0 ||
        index >= static_cast<int>(assessment_->availableAssessmentValues.size())) {
        return;
    }
    setAnswer(assessment_->availableAssessmentValues[static_cast<std::size_t>(index)]);
}

void AssessmentAnswerModel::clear() { setAnswer(std::nullopt); }

void AssessmentAnswerModel::chooseBlank(const QString& value) {
    AvailableAssessmentValue answer = AvailableAssessmentValue::blank(store().read(localClockProvider));
    answer.value = value.toStdString();
    setAnswer(std::move(answer));
}

// The one way to write an answer; nullopt clears it. Without an assessment there is no key for the
// controller, so the call does nothing.
void AssessmentAnswerModel::setAnswer(std::optional<AvailableAssessmentValue> value) {
    if (!assessment_) {
        return;
    }
    store().notifier(assessmentConfirmControllerProvider(*assessment_)).setAssessmentValue(std::move(value));
}

}  // namespace kinora::qt
