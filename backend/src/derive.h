// Everything the service derives from the content and a user's stored values: per-assessment
// results, the movement health score, body flags, prescriptions, and generated workouts.
#pragma once

#include "catalog.h"
#include "store.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kinora::backend {

// Result of one answer text on the assessment's scale, 0 (weakest) to 1 (strongest); nothing when
// the text is not on the scale.
std::optional<double> scoreAnswer(const Assessment& assessment, const std::string& value);

// Latest result per answered assessment (bilateral answers count with their weaker side).
std::map<int, double> latestResults(const Catalog& catalog, const std::vector<StoredValue>& values);

// Mean of the results, as a whole number from 0 to 100; 0 without results.
int movementHealthScore(const std::map<int, double>& results);

inline constexpr const char* kRed = "RED";
inline constexpr const char* kYellow = "YELLOW";
inline constexpr const char* kGreen = "GREEN";

struct SegmentFlag {
    int bodySegmentId = 0;
    std::string status;
    std::string label;
    double score = 0;
};

// One flag per body segment that has at least one answered assessment, in body-segment order.
std::vector<SegmentFlag> bodyFlags(const Catalog& catalog, const std::map<int, double>& results);

struct PrescribedItem {
    const Exercise* exercise = nullptr;
    std::vector<std::string> reasons;
};

struct SegmentPrescription {
    SegmentFlag flag;
    std::vector<PrescribedItem> exercises; // empty for a green segment
};

// Exercises per flagged segment: three for red, two for yellow, none for green.
std::vector<SegmentPrescription> prescriptions(const Catalog& catalog, const std::map<int, double>& results,
                                               bool excludeAllEquipment);

struct GeneratedSlot {
    const Exercise* exercise = nullptr;
    int duration = 0; // seconds
    int rest = 0;     // seconds before the exercise
    std::string exerciseType;
};

struct GeneratedBlock {
    std::string name;
    std::string description;
    int repetitions = 1;
    std::vector<GeneratedSlot> entries;
};

struct GeneratedWorkout {
    std::string name;
    std::string description;
    std::string modality;
    std::string areaOfBody;
    int durationSeconds = 0;
    std::vector<GeneratedBlock> blocks;
    std::vector<int> equipment; // equipment ids used, in catalog order
};

struct WorkoutRequest {
    std::string name;
    std::string description;
    std::optional<std::string> modality;
    std::string areaOfBody; // "" or "Full Body": any area
    int minutes = 20;
    std::vector<const Exercise*> pool; // candidate exercises, already filtered by equipment
    std::uint64_t seed = 0;            // same seed and pool give the same workout
    int warmUpRepetitions = 1;
};

// Warm-up, a main circuit repeated to fill the length, cool-down. The rounds and the work time of
// the circuit are chosen so that the workout lasts the requested minutes (within a few seconds
// where the pool allows). Nothing when no exercise of the pool can fill the main circuit.
std::optional<GeneratedWorkout> generateWorkout(const Catalog& catalog, const WorkoutRequest& request);

// Stable 64-bit hash of a text (FNV-1a), used to seed generation from a request.
std::uint64_t stableHash(const std::string& text);

} // namespace kinora::backend
