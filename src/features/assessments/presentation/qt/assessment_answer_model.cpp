/*
 * Feeds an answer input from the confirm controller keyed by its assessment and sends the user's
 * choices back to that controller. On start the record is unwrapped from the handle and its texts
 * and lists are published, then the chosen answer is followed as an index and a flag. Choosing,
 * clearing and blank answers all pass through setAnswer, which writes to the controller alone; the
 * published index and flag follow through the bindings.
 */
#include "features/assessments/presentation/qt/assessment_answer_model.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/async/local_clock.h"
#include "features/assessments/presentation/controllers/assessment_confirm_controller.h"
#include "platform/qt/record_handle.h"

namespace kinora::qt {

namespace {

/// The place of the chosen answer among the choices, -1 when none is chosen or it is not one of them.
int indexOf(const std::vector<AvailableAssessmentValue>& choices,
            const std::optional<AvailableAssessmentValue>& chosen) {
    if (!chosen) {
        return -1;
    }
    // Matches by equality, so the first of equal choices wins: with choices A, B, B and B chosen
    // the result is 1. A chosen answer that equals none of them gives -1.
    const auto found = std::find(choices.begin(), choices.end(), *chosen);
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

}  // namespace

AssessmentAnswerModel::AssessmentAnswerModel(QObject* parent) : ViewModel(parent), values_(this) {}

void AssessmentAnswerModel::start() {
    // Has to come first: it sets record_, which the branch and the controller key below read.
    showAssessment();
    // Makes the next state count as the first one again, so a restart for another assessment does
    // not emit answersCleared for the state it finds.
    seenState_ = false;
    if (!record_) {
        assign(currentIndex_, -1, &AssessmentAnswerModel::currentIndexChanged);
        assign(hasAnswer_, false, &AssessmentAnswerModel::hasAnswerChanged);
        return;
    }
    const auto controller = assessmentConfirmControllerProvider(*record_);
    KINORA_BIND(currentIndex, controller,
                [choices = record_->availableAssessmentValues](const AssessmentConfirmState& state) {
                    return indexOf(choices, state.currentAvailableAssessmentValue);
                });
    KINORA_BIND(hasAnswer, controller,
                [](const AssessmentConfirmState& state) { return state.currentAvailableAssessmentValue.has_value(); });
    observe(controller, [this](const AssessmentConfirmState& state) { onState(state); });
}

void AssessmentAnswerModel::showAssessment() {
    record_ = RecordHandle<Assessment>::unwrap(assessment_);
    QStringList images;
    if (record_) {
        for (const AvailableAssessmentValue& value : record_->availableAssessmentValues) {
            images.push_back(QString::fromStdString(value.assessmentValueImage.value_or("")));
        }
        values_.setRecords(record_->availableAssessmentValues);
    } else {
        values_.setRecords({});
    }
    assign(images_, std::move(images), &AssessmentAnswerModel::imagesChanged);
    assign(label_, record_ ? QString::fromStdString(record_->label) : QString(), &AssessmentAnswerModel::labelChanged);
    assign(videoUrl_, record_ ? QString::fromStdString(record_->assessmentVideo) : QString(),
           &AssessmentAnswerModel::videoUrlChanged);
}

void AssessmentAnswerModel::onState(const AssessmentConfirmState& state) {
    // Only changes count: the state found when the input appears is where the sliders start anyway.
    const bool seen = std::exchange(seenState_, true);
    // The flag is already swapped here, so the first state does no more than set it.
    if (seen && (state.isFirstSideConfirmed() || state.isEmpty())) {
        emit answersCleared();
    }
}

void AssessmentAnswerModel::choose(int index) {
    // An index of -1, the value for no choice, is ignored here; it does not clear the answer.
    if (!record_ || index < 0 || index >= static_cast<int>(record_->availableAssessmentValues.size())) {
        return;
    }
    setAnswer(record_->availableAssessmentValues[static_cast<std::size_t>(index)]);
}

void AssessmentAnswerModel::clear() { setAnswer(std::nullopt); }

void AssessmentAnswerModel::chooseBlank(const QString& value) {
    AvailableAssessmentValue answer = AvailableAssessmentValue::blank(store().read(localClockProvider));
    answer.value = value.toStdString();
    setAnswer(std::move(answer));
}

void AssessmentAnswerModel::setAnswer(std::optional<AvailableAssessmentValue> value) {
    if (record_) {
        store().notifier(assessmentConfirmControllerProvider(*record_)).setAssessmentValue(std::move(value));
    }
}

}  // namespace kinora::qt
