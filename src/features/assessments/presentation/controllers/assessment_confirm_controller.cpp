/*
 * Collects the answers for one assessment and submits them. A choice waits in the current slot
 * until confirm() moves it to the left or right one; once enough sides are filled,
 * startSubmission() runs submit() as a task. That task publishes loading, awaits the repository,
 * then publishes the outcome and empties the slots. All progress goes through setState(), so each
 * step reads state() anew.
 */
#include "features/assessments/presentation/controllers/assessment_confirm_controller.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "features/assessments/data/assessments_repository.h"
#include "features/assessments/presentation/controllers/assessments_list_controller.h"
#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"

namespace kinora {

AssessmentConfirmState AssessmentConfirmController::build() {
    return AssessmentConfirmState{.assessment = assessment_};
}

void AssessmentConfirmController::setAssessmentValue(std::optional<AvailableAssessmentValue> value) {
    setState(copyWith(state(), [&](AssessmentConfirmState& next) {
        next.currentAvailableAssessmentValue = std::move(value);
    }));
}

// In the bilateral case the first call with a choice fills the left side, and the second fills the
// right side and submits. A call without a choice leaves the empty side empty, so nothing is sent.
void AssessmentConfirmController::confirm() {
    if (!assessment_.isBilateral) {
        setState(copyWith(state(), [](AssessmentConfirmState& next) {
            next.leftAvailableAssessmentValue = std::move(next.currentAvailableAssessmentValue);
            // Moving from an optional leaves it engaged, so the slot has to be reset explicitly.
            next.currentAvailableAssessmentValue.reset();
        }));
        startSubmission();
        return;
    }
    if (!state().leftAvailableAssessmentValue && !state().rightAvailableAssessmentValue) {
        setState(copyWith(state(), [](AssessmentConfirmState& next) {
            next.leftAvailableAssessmentValue = std::move(next.currentAvailableAssessmentValue);
            next.currentAvailableAssessmentValue.reset();
        }));
    }
    // Also entered right after the left side was filled above, but the current slot is empty by
    // then, so the right side stays empty until the next call.
    if (state().leftAvailableAssessmentValue && !state().rightAvailableAssessmentValue) {
        setState(copyWith(state(), [](AssessmentConfirmState& next) {
            next.rightAvailableAssessmentValue = std::move(next.currentAvailableAssessmentValue);
            next.currentAvailableAssessmentValue.reset();
        }));
    }
    if (state().leftAvailableAssessmentValue && state().rightAvailableAssessmentValue) {
        startSubmission();
    }
}

void AssessmentConfirmController::startSubmission() {
    const std::uint64_t id = nextSubmission_++;
    // Shared because both callbacks hold their own copy of the closure, and this function reads
    // the flag too.
    auto ended = std::make_shared<bool>(false);
    auto finished = [this, id, ended](auto&&...) {
        *ended = true;
        submissions_.erase(id);
    };
    TaskHandle handle = start(submit(), finished, finished);
    // The task may finish inside start(), before there is a handle to store. Its erase then finds
    // nothing, and storing the handle afterwards would leave an entry that no callback removes.
    if (!*ended) {
        submissions_.emplace(id, std::move(handle));
    }
}

Task<void> AssessmentConfirmController::submit() {
    setState(copyWith(state(), [](AssessmentConfirmState& next) {
        next.value = AssessmentSubmission::loading();
    }));
    const std::string userId = ref().read(moduleKeysManagerProvider).userId;
    const auto repository = ref().read(assessmentRepositoryProvider);
    // The request is built from this copy, so later changes to the state do not affect it.
    const AssessmentConfirmState answered = state();

    AssessmentSubmission outcome = AssessmentSubmission::loading();
    try {
        if (!answered.leftAvailableAssessmentValue) {
            // Reached when a one-sided assessment is confirmed without a choice; the catch below
            // turns it into a failure state.
            throw std::logic_error("No answer was confirmed");
        }
        std::optional<std::string> rightValue;
        if (answered.rightAvailableAssessmentValue) {
            rightValue = answered.rightAvailableAssessmentValue->value;
        }
        const bool stored = co_await repository->submitAssessmentValue(
            userId, answered.assessment.id, answered.leftAvailableAssessmentValue->value,
            std::move(rightValue), assessment_.isBilateral);
        outcome = AssessmentSubmission::data(stored);
    } catch (...) {
        // Kept as a value so that success and failure share the state update below.
        outcome = AssessmentSubmission::failure(std::current_exception());
    }

    // The slots are emptied after a failure too, so another attempt starts with a new choice.
    setState(copyWith(state(), [&](AssessmentConfirmState& next) {
        next.value = std::move(outcome);
        next.currentAvailableAssessmentValue.reset();
        next.leftAvailableAssessmentValue.reset();
        next.rightAvailableAssessmentValue.reset();
    }));
    // Marks the list for rebuilding if its holder exists; otherwise this does nothing.
    ref().invalidate(assessmentsListControllerProvider);
    ref().notifier(usageDataManagerProvider).incrementAssessmentsSubmitted();
}

// Clears only the choices: the last submission's outcome stays in the state, and a running
// submission carries on.
void AssessmentConfirmController::resetValues() {
    setState(copyWith(state(), [](AssessmentConfirmState& next) {
        next.currentAvailableAssessmentValue.reset();
        next.leftAvailableAssessmentValue.reset();
        next.rightAvailableAssessmentValue.reset();
    }));
}

}  // namespace kinora
