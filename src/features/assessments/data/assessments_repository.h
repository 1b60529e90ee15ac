#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/store/providers.h"
#include "features/assessments/domain/assessment.h"
#include "features/assessments/domain/user_assessment_value.h"

namespace kinora {

/// The backend's assessment endpoints.
class IAssessmentsRepository {
public:
    virtual ~IAssessmentsRepository() = default;

    /// All assessments, in display order.
    virtual Task<std::vector<Assessment>> getAssessments() = 0;
    /// One assessment with its sub-assessments.
    virtual Task<Assessment> getAssessment(std::int64_t id) = 0;
    /// The user's stored answers; empty when the backend reports a failure.
    virtual Task<std::vector<UserAssessmentValue>> getUserAssessmentsValues(std::string userId) = 0;
    /// Stores one answer: `value` alone, or `value` for the left and `rightValue` for the right
    /// side of a bilateral assessment. True once stored.
    virtual Task<bool> submitAssessmentValue(std::string userId, std::int64_t assessmentId,
                                             std::string value,
                                             std::optional<std::string> rightValue,
                                             bool isBilateral) = 0;
};

class AssessmentsRepository final : public IAssessmentsRepository {
public:
    explicit AssessmentsRepository(Store& store) : store_(store) {}

    Task<std::vector<Assessment>> getAssessments() override;
    Task<Assessment> getAssessment(std::int64_t id) override;
    Task<std::vector<UserAssessmentValue>> getUserAssessmentsValues(std::string userId) override;
    Task<bool> submitAssessmentValue(std::string userId, std::int64_t assessmentId,
                                     std::string value, std::optional<std::string> rightValue,
                                     bool isBilateral) override;

    /// The JSON text of a submission: a list holding one object with "user_id" and
    /// "assessment_values" {"<id>": value} (bilateral: {"<id>": {"left_value", "right_value"}}).
    static std::string submissionBody(const std::string& userId, std::int64_t assessmentId,
                                      const std::string& value,
                                      const std::optional<std::string>& rightValue,
                                      bool isBilateral);

private:
    Store& store_;
};

inline const Provider<std::shared_ptr<IAssessmentsRepository>> assessmentRepositoryProvider{
    [](Ref& ref) -> std::shared_ptr<IAssessmentsRepository> {
        return std::make_shared<AssessmentsRepository>(ref.store());
    },
    Lifetime::keepAlive, "assessmentRepository"};

}  // namespace kinora
