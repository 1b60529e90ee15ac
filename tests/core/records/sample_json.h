/*
 * Builds sample JSON objects for assessments, their values, workouts, workout templates and
 * prescribed exercises. Every call returns a new object whose content depends only on the
 * arguments, so tests may change it freely. Larger samples are put together from smaller ones: a
 * workout calls the exercise builder, which calls the cue builder. Tests compare against the
 * literal values and the key order here, so editing either can break them.
 */
#pragma once

// Backend answers as the backend sends them, for the record and repository tests.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace kinora::samples {

using Json = nlohmann::ordered_json;

// The id also appears in the texts, so values can be told apart: id 11 gives "Option 11" and the
// value "11", which is a text and not a number. The two times differ, and the second has 250
// milliseconds, so swapped or truncated times are noticed.
inline Json availableValueJson(std::int64_t id, std::int64_t assessmentId) {
    return Json{{"id", id},
                {"description", "Option " + std::to_string(id)},
                {"assessment_id", assessmentId},
                {"value", std::to_string(id)},
                {"assessment_value_image", "https://media.test/answers/" + std::to_string(id)},
                {"created_at", "2024-03-01T10:00:00.000Z"},
                {"updated_at", "2024-03-02T11:30:00.250Z"}};
}

/// An assessment with every key present.
inline Json assessmentJson(std::int64_t id) {
    // Ids of the available values come from the assessment id, so they do not clash between
    // assessments: 1 gives 11 and 12, 2 gives 21 and 22. Keys stand in the field order of the
    // record, which the write test compares. The sub-assessment list is an explicit array because
    // empty braces would not make one; tests put children into it.
    return Json{{"id", id},
                {"partner_id", 4},
                {"label", "Toe touch " + std::to_string(id)},
                {"assessment_thumbnail", "https://media.test/thumb.jpg"},
                {"assessment_video", "https://media.test/video.mp4"},
                {"assessment_type", "Multiple Choice"},
                {"cues", {"Stand tall", "Reach down"}},
                {"description", "Hamstring and back mobility"},
                {"created_at", "2024-03-01T10:00:00.000Z"},
                {"updated_at", "2024-03-02T11:30:00Z"},
                {"available_assessment_values",
                 {availableValueJson(id * 10 + 1, id), availableValueJson(id * 10 + 2, id)}},
                {"is_bilateral", false},
                {"has_user_data", true},
                {"assessment_question", "How far can you reach on the {side} side?"},
                {"answering_directions", "Pick the closest picture"},
                {"sub_assessment_order", 2},
                {"primary_assessment_id", 1},
                {"sub_assessments", Json::array()}};
}

/// An assessment with its required keys only.
inline Json minimalAssessmentJson(std::int64_t id) {
    // The times have no zone here, so they read as local, unlike the UTC times of the full sample.
    // The two lists are empty but present, since they are among the required keys; leaving one out
    // would make the read fail.
    return Json{{"id", id},
                {"partner_id", 4},
                {"label", "Squat"},
                {"cues", Json::array()},
                {"description", "Depth"},
                {"created_at", "2024-03-01T10:00:00"},
                {"updated_at", "2024-03-01T10:00:00"},
                {"available_assessment_values", Json::array()},
                {"is_bilateral", true}};
}

inline Json userValueJson(std::int64_t id, std::int64_t assessmentId) {
    // Both user ids are filled, one as text and one as a number, and the answer is the text "0.4".
    // The reader is strict about these kinds, so a change of kind here would make reads fail.
    return Json{{"id", id},
                {"user_id", "u-1"},
                {"kinora_user_id", 900},
                {"partner_id", 4},
                {"assessment_id", assessmentId},
                {"value", "0.4"},
                {"created_at", "2024-03-05T08:00:00.000Z"},
                {"updated_at", "2024-03-05T08:00:00.000Z"}};
}

// Shared by the workout and the prescribed exercise samples; the caller passes the id of the
// exercise that holds the cue, so the two stay consistent.
inline Json cueJson(std::int64_t id, std::int64_t exerciseId, const std::string& label) {
    return Json{{"id", id},
                {"exercise_id", exerciseId},
                {"label", label},
                {"created_at", "2024-01-01T00:00:00.000Z"},
                {"updated_at", "2024-01-01T00:00:00.000Z"}};
}

inline Json workoutExerciseJson(std::int64_t exerciseId) {
    // The same exercise id appears in two forms: as text in exercise_id and as a number in
    // exercise_data. The extra pair of braces around the equipment matters: it makes a list
    // holding one object, where a single pair less would give just the object.
    return Json{{"reps", 10},
                {"rest", 15},
                {"sets", 1},
                {"duration", 40},
                {"is_amrap", false},
                {"is_timed", true},
                {"exercise_id", std::to_string(exerciseId)},
                {"exercise_type", "main"},
                {"exercise_data",
                 {{"id", exerciseId},
                  {"name", "Squat " + std::to_string(exerciseId)},
                  {"is_bilateral", false},
                  {"tags", {"legs"}},
                  {"recommended_duration", 30},
                  {"exercise_video_url", "https://media.test/squat.mp4"},
                  {"exercise_image_url", "https://media.test/squat.jpg"},
                  {"exercise_equipment", {{{"id", 3}, {"label", "Kettlebell"}}}},
                  {"exercise_cues",
                   {cueJson(1, exerciseId, "Knees out"), cueJson(2, exerciseId, "Chest up")}},
                  {"exercise_audio_cue_url", "https://media.test/tips.mp3"},
                  {"exercise_audio_name_url", "https://media.test/name.mp3"}}}};
}

/// A workout of one block holding `exerciseCount` exercises.
inline Json workoutJson(int exerciseCount = 2) {
    // Starting from an explicit array means a count of 0 gives an empty list; a default Json would
    // stay null.
    Json exercises = Json::array();
    for (int i = 0; i < exerciseCount; ++i) {
        // Ids count up from 100, so the default of two gives exercises 100 and 101, each with its
        // own name.
        exercises.push_back(workoutExerciseJson(100 + i));
    }
    // The workout details sit one level down, in workout_template_body, while the id, partner and
    // times stay on the outside. The additional braces around the block make workout_blocks a list
    // of one object. The exercise list is built beforehand because its length varies.
    return Json{{"id", 55},
                {"workout_template_body",
                 {{"workout_name", "morning mobility"},
                  {"workout_blocks",
                   {{{"exercises", exercises},
                     {"block_name", "Main"},
                     {"number_of_repetitions", 3},
                     {"block_description", "The circuit"}}}},
                  {"workout_duration", 900},
                  {"workout_modality", "Mobility"},
                  {"workout_description", "Loosen up"},
                  {"workout_area_of_body", "Full body"},
                  {"required_equipment_labels", {"Kettlebell"}}}},
                {"partner_id", 4},
                {"created_at", "2024-03-01T10:00:00.000Z"},
                {"updated_at", "2024-03-01T10:00:00.000Z"}};
}

inline Json workoutTemplateJson(std::int64_t id) {
    // In a braced list of plain values such as {3, 8} or {"recommended", "mobility"} the JSON
    // library makes an array. It makes an object only when each element is itself a pair starting
    // with a string, so two-string lists nested one level deeper would turn into keys and values.
    return Json{{"id", id},
                {"name", "Hip opener"},
                {"num_exercises", 6},
                {"link_to_image", "https://media.test/hip.jpg"},
                {"modality", "Mobility"},
                {"duration", 15},
                {"area_of_body", "Lower body"},
                {"equipment_needed", {3, 8}},
                {"tags", {"recommended", "mobility"}},
                {"description", "Open the hips"}};
}

inline Json prescribedExerciseJson(std::int64_t id) {
    // The media keys have no "_url" ending here, unlike those in the workout exercise sample, so
    // the two are not interchangeable. The reason is a list with one text, and the single cue
    // carries this exercise's id.
    return Json{{"id", id},
                {"name", "Cat cow"},
                {"is_bilateral", false},
                {"recommended_duration", 45},
                {"exercise_video", "https://media.test/cat-cow.mp4"},
                {"exercise_image", "https://media.test/cat-cow.jpg"},
                {"exercise_audio_cue", "https://media.test/cat-cow-tips.mp3"},
                {"exercise_audio_name", "https://media.test/cat-cow.mp3"},
                {"reason", {"Toe touch"}},
                {"exercise_cues", {cueJson(1, id, "Breathe")}},
                {"body_segment_id", 2}};
}

}  // namespace kinora::samples
