#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "core/async/task.h"
#include "core/store/providers.h"
#include "features/assessments/presentation/controllers/assessment_confirm_state.h"

namespace kinora {

/// The answers of one assessment (the key) and their submission. Kept alive: leaving the confirm
/// screen and opening it again for an equal assessment finds the answers as they were left.
class AssessmentConfirmController : public Notifier<AssessmentConfirmState> {
public:
    explicit AssessmentConfirmController(Assessment assessment)
        : assessment_(std::move(assessment)) {}

    AssessmentConfirmState build() override;

    /// The answer chosen in the input; none clears it.
    void setAssessmentValue(std::optional<AvailableAssessmentValue> value);
    /// Moves the chosen answer into the confirmed ones (left first, then right for a bilateral
    /// assessment) and starts the submission once every side is confirmed.
    void confirm();
    /// Sends the confirmed answers; afterwards the answers are cleared, the assessments list
    /// reloads and the submission is counted, whatever the outcome.
    Task<void> submit();
    /// Discards every answer; the submission state stays.
    void resetValues();

private:
    void startSubmission();

    Assessment assessment_;
    /// Submissions in flight, so that they outlive `confirm`.
    std::map<std::uint64_t, TaskHandle> submissions_;
    std::uint64_t nextSubmission_ = 0;
};

inline const NotifierProviderFamily<AssessmentConfirmController, Assessment>
    assessmentConfirmControllerProvider{Lifetime::keepAlive, "assessmentConfirmController"};

}  // namespace kinora
