#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/player/exercise_cue.h"
#include "core/record/record.h"

namespace kinora {

/// One exercise prescribed for a body segment, with its media, audio, length and cues.
struct PrescribedExercise {
    std::int64_t id = 0;
    std::string name{};
    bool isBilateral = false;
    /// Seconds.
    std::int64_t recommendedDuration = 0;
    std::string exerciseVideo{};
    std::string exerciseImage{};
    std::string exerciseAudioCue{};
    std::string exerciseAudioName{};
    std::vector<std::string> reason{};
    std::vector<ExerciseCue> exerciseCues{};
    /// The backend may leave it out; the player sets it from the enclosing segment.
    std::int64_t bodySegmentId = 0;

    KINORA_RECORD(PrescribedExercise,
                  (id, "id", required),
                  (name, "name", required),
                  (isBilateral, "is_bilateral", required),
                  (recommendedDuration, "recommended_duration"),
                  (exerciseVideo, "exercise_video"),
                  (exerciseImage, "exercise_image"),
                  (exerciseAudioCue, "exercise_audio_cue"),
                  (exerciseAudioName, "exercise_audio_name"),
                  (reason, "reason"),
                  (exerciseCues, "exercise_cues"),
                  (bodySegmentId, "body_segment_id"))
};

/// One body segment with the exercises prescribed for it.
struct BodySegmentExercise {
    std::int64_t bodySegmentId = 0;
    std::string status{};
    std::string label{};
    std::vector<PrescribedExercise> prescribedExecises{};

    KINORA_RECORD(BodySegmentExercise,
                  (bodySegmentId, "body_segment_id", required),
                  (status, "status", required),
                  (label, "label"),
                  (prescribedExecises, "prescribed_execises"))
};

}  // namespace kinora
