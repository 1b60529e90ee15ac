/*
 * Plain data read from the assessment endpoints and passed by value through the sorting helpers
 * and the confirm controller. Sub-assessments are complete records of the same type, so copying an
 * assessment copies its whole tree.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/record/date_time.h"
#include "core/record/record.h"
#include "features/assessments/domain/available_assessment_value.h"

namespace kinora {

/// One movement assessment: its question, answer kind, possible answers, media and
/// sub-assessments (which may nest).
struct Assessment {
    // Used as the key of the answer in a submission, and by nextSubAssessment() to find the
    // current position.
    std::int64_t id = 0;
    std::int64_t partnerId = 0;
    std::string label{};
    std::string assessmentThumbnail{};
    std::string assessmentVideo{};
    /// "Drop-down", "Video-Slider", "Multiple Choice" or "Discrete slider".
    std::string assessmentType{};
    std::vector<std::string> cues{};
    std::string description{};
    DateTime createdAt{};
    DateTime updatedAt{};
    std::vector<AvailableAssessmentValue> availableAssessmentValues{};
    // Decides whether the confirm controller collects one answer or a left and a right one before
    // it submits.
    bool isBilateral = false;
    bool hasUserData = false;
    /// May hold the placeholder "{side}".
    std::string assessmentQuestion{};
    std::string answeringDirections{};
    // Ascending sort key among siblings. Siblings with equal values, such as several left at 0,
    // keep the order in which they arrived.
    std::int64_t subAssessmentOrder = 0;
    std::optional<std::int64_t> primaryAssessmentId{};
    // A vector may be declared here while Assessment is still incomplete; a direct member or a
    // std::optional of the same type could not.
    std::vector<Assessment> subAssessments{};

    // Pairs each member with its key in the backend's JSON. The macro sees only what is listed, so
    // a new member needs an entry here as well.
    KINORA_RECORD(Assessment,
                  (id, "id", required),
                  (partnerId, "partner_id", required),
                  (label, "label", required),
                  (assessmentThumbnail, "assessment_thumbnail"),
                  (assessmentVideo, "assessment_video"),
                  (assessmentType, "assessment_type"),
                  (cues, "cues", required),
                  (description, "description", required),
                  (createdAt, "created_at", required),
                  (updatedAt, "updated_at", required),
                  (availableAssessmentValues, "available_assessment_values", required),
                  (isBilateral, "is_bilateral", required),
                  (hasUserData, "has_user_data"),
                  (assessmentQuestion, "assessment_question"),
                  (answeringDirections, "answering_directions"),
                  (subAssessmentOrder, "sub_assessment_order"),
                  (primaryAssessmentId, "primary_assessment_id"),
                  (subAssessments, "sub_assessments"))
};

}  // namespace kinora
