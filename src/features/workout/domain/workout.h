#pragma once

// A playable workout as the backend generates it: the body holds blocks, the blocks hold
// exercises, each exercise its data (media, cues, equipment).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/player/exercise_cue.h"
#include "core/json/json_string_to_int.h"
#include "core/record/date_time.h"
#include "core/record/record.h"

namespace kinora {

/// One piece of equipment.
struct Equipment {
    std::int64_t id = 0;
    std::string label{};

    KINORA_RECORD(Equipment, (id, "id", required), (label, "label", required))
};

/// The exercise itself: name, media, cues and equipment.
struct ExerciseData {
    std::int64_t id = 0;
    std::string name{};
    bool isBilateral = false;
    std::vector<std::string> tags{};
    std::int64_t recommendedDuration = 0;
    std::string exerciseVideoUrl{};
    std::string exerciseImageUrl{};
    std::vector<Equipment> exerciseEquipment{};
    std::vector<ExerciseCue> exerciseCues{};
    std::string exerciseAudioCueUrl{};
    std::string exerciseAudioNameUrl{};

    KINORA_RECORD(ExerciseData,
                  (id, "id"),
                  (name, "name"),
                  (isBilateral, "is_bilateral"),
                  (tags, "tags"),
                  (recommendedDuration, "recommended_duration"),
                  (exerciseVideoUrl, "exercise_video_url"),
                  (exerciseImageUrl, "exercise_image_url"),
                  (exerciseEquipment, "exercise_equipment"),
                  (exerciseCues, "exercise_cues"),
                  (exerciseAudioCueUrl, "exercise_audio_cue_url"),
                  (exerciseAudioNameUrl, "exercise_audio_name_url"))
};

/// The labels of the exercise's cues, in order: the instructions that the player shows.
inline std::vector<std::string> getExerciseCues(const ExerciseData& data) {
    std::vector<std::string> labels;
    labels.reserve(data.exerciseCues.size());
    for (const ExerciseCue& cue : data.exerciseCues) {
        labels.push_back(cue.label);
    }
    return labels;
}

/// One exercise of a block, played for `duration` seconds.
struct WorkoutExercise {
    std::int64_t reps = 0;
    std::int64_t rest = 0;
    std::int64_t sets = 0;
    /// Seconds.
    std::int64_t duration = 0;
    bool isAmrap = false;
    bool isTimed = false;
    /// The backend sends it as a number or as a text.
    std::int64_t exerciseId = 0;
    std::string exerciseType{};
    ExerciseData exerciseData{};
    /// The enclosing block's name; the backend may leave it out.
    std::optional<std::string> blockName{};

    KINORA_RECORD(WorkoutExercise,
                  (reps, "reps", required),
                  (rest, "rest", required),
                  (sets, "sets", required),
                  (duration, "duration", required),
                  (isAmrap, "is_amrap", required),
                  (isTimed, "is_timed", required),
                  (exerciseId, "exercise_id", required, JsonStringToInt),
                  (exerciseType, "exercise_type", required),
                  (exerciseData, "exercise_data", required),
                  (blockName, "block_name"))
};

/// One phase of a workout: its exercises, run through `numberOfRepetitions` times in a row.
struct WorkoutBlock {
    std::vector<WorkoutExercise> workoutExercises{};
    std::string blockName{};
    std::int64_t numberOfRepetitions = 0;
    std::string blockDescription{};

    KINORA_RECORD(WorkoutBlock,
                  (workoutExercises, "exercises"),
                  (blockName, "block_name", required),
                  (numberOfRepetitions, "number_of_repetitions", required),
                  (blockDescription, "block_description"))
};

/// The content of a generated workout.
struct WorkoutTemplateBody {
    std::string workoutName{};
    std::vector<WorkoutBlock> workoutBlocks{};
    std::int64_t workoutDuration = 0;
    std::string workoutModality{};
    std::string workoutDescription{};
    std::string workoutAreaOfBody{};
    std::vector<std::string> requiredEquipmentLabels{};

    KINORA_RECORD(WorkoutTemplateBody,
                  (workoutName, "workout_name", required),
                  (workoutBlocks, "workout_blocks", required),
                  (workoutDuration, "workout_duration", required),
                  (workoutModality, "workout_modality", required),
                  (workoutDescription, "workout_description", required),
                  (workoutAreaOfBody, "workout_area_of_body", required),
                  (requiredEquipmentLabels, "required_equipment_labels"))
};

/// A playable workout that the backend generated for the user.
struct Workout {
    std::int64_t id = 0;
    WorkoutTemplateBody workoutTemplateBody{};
    std::int64_t partnerId = 0;
    DateTime createdAt{};
    DateTime updatedAt{};

    KINORA_RECORD(Workout,
                  (id, "id", required),
                  (workoutTemplateBody, "workout_template_body", required),
                  (partnerId, "partner_id", required),
                  (createdAt, "created_at", required),
                  (updatedAt, "updated_at", required))
};

}  // namespace kinora
