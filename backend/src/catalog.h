// The read-only content of the service (assessments, exercises, templates, ...), loaded from the
// database at start-up. Media fields hold names relative to the media folder; the API layer turns
// them into absolute URLs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kinora::backend {

struct BodySegment {
    int id = 0;
    std::string label;
};

struct Equipment {
    int id = 0;
    std::string label;
};

// How a stored answer of an assessment is turned into a result between 0 and 1.
enum class Scale {
    None,     // not answered directly (an assessment made of sub-assessments)
    Choice,   // one of the answer options; options are listed from weakest to strongest
    Fraction, // a position in the demonstration video, "0.0" to "1.0"
};

struct AnswerOption {
    int id = 0;
    int assessmentId = 0;
    std::string description;
    std::string value;
    std::optional<std::string> image;
    std::string createdAt;
    std::string updatedAt;
};

struct Assessment {
    int id = 0;
    int partnerId = 0;
    std::string label;
    std::string thumbnail;
    std::string video;
    std::string type;
    std::vector<std::string> cues;
    std::string description;
    std::string createdAt;
    std::string updatedAt;
    bool isBilateral = false;
    std::string question;
    std::string directions;
    int subAssessmentOrder = 0;
    std::optional<int> primaryAssessmentId;
    int bodySegmentId = 0;
    Scale scale = Scale::None;
    std::vector<AnswerOption> options;
    std::vector<int> subAssessmentIds; // in the order the API lists them
};

struct ExerciseCue {
    int id = 0;
    int exerciseId = 0;
    std::string label;
    std::string createdAt;
    std::string updatedAt;
};

struct Exercise {
    int id = 0;
    std::string name;
    bool isBilateral = false;
    std::vector<std::string> tags;
    int recommendedDuration = 0;
    std::string video;
    std::string image;
    std::string audioName;
    std::string audioCue;
    std::vector<int> equipment;
    std::vector<std::string> areas;      // "Upper Body", "Lower Body", "Core", "Full Body"
    std::vector<std::string> modalities; // "Mobility", "Strength", "Cardio"
    std::vector<std::string> roles;      // "warm-up", "main", "cool-down"
    std::vector<int> bodySegments;       // segments that the exercise helps, most relevant first
    std::vector<ExerciseCue> cues;
};

struct WorkoutTemplate {
    int id = 0;
    std::string name;
    std::string image;
    std::string modality;
    int duration = 0; // minutes
    std::string areaOfBody;
    std::vector<std::string> tags;
    std::string description;
    std::vector<int> exercisePool; // exercises the template's workouts are drawn from
    int warmUpRepetitions = 1;     // 0 lists the warm-up block without playing it
};

// A demonstration user planted by the seed: answers stored for them on first start, and how their
// answers are worded where the derived ones cannot show a case the module must handle.
struct SampleUser {
    std::string userId;
    std::string answersJson; // {"assessment id": "value" or {"left_value": ..., "right_value": ...}}
    std::string scoreForm;   // "" (the derived number), "absent" (no key) or "null"
    std::map<std::string, std::string> statusTexts; // e.g. "RED" -> "Red"
    std::map<int, std::string> segmentLabels;       // body segment id -> label shown to this user
};

struct TemplateAttributes {
    std::vector<std::string> modality;
    std::vector<int> duration;
    std::vector<std::string> areaOfBody;
};

struct Catalog {
    int partnerId = 1;
    std::vector<BodySegment> bodySegments;
    std::vector<Equipment> equipment;
    TemplateAttributes attributes;
    std::map<int, Assessment> assessments;
    std::vector<int> topLevelAssessments; // display order
    std::vector<Exercise> exercises;      // by id
    std::vector<WorkoutTemplate> templates; // display order
    std::vector<SampleUser> sampleUsers;

    [[nodiscard]] const Assessment* assessment(int id) const;
    [[nodiscard]] const Exercise* exercise(int id) const;
    [[nodiscard]] const WorkoutTemplate* workoutTemplate(int id) const;
    [[nodiscard]] const Equipment* equipmentById(int id) const;
    [[nodiscard]] const BodySegment* bodySegment(int id) const;
    [[nodiscard]] const SampleUser* sampleUser(const std::string& userId) const;
};

// Adds numbered copies of the templates until there are count of them (for long-list trials).
void extendTemplates(Catalog& catalog, int count);

} // namespace kinora::backend
