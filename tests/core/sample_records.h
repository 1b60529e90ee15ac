/*
 * Defines nested sample records and one filled instance of them. KINORA_RECORD lists a struct's
 * members with their JSON keys and options, so a new member has to be added to that list as well
 * as declared.
 */
#pragma once

// Small records that exercise every kind of field the record kit supports.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/json/json_string_to_int.h"
#include "core/record/date_time.h"
#include "core/record/record.h"

namespace kinora::samples {

KINORA_ENUM(Phase, warmUp, main, coolDown)

struct Cue {
    std::int64_t id = 0;
    std::string label{};

    KINORA_RECORD(Cue, (id, "id", required), (label, "label", required))
};

struct Drill {
    std::int64_t id = 0;
    std::string name{};
    double weight = 0;
    bool timed = false;
    Phase phase = Phase::main;
    std::optional<std::string> image{};
    std::vector<std::string> tags{};
    std::vector<Cue> cues{};
    std::map<std::string, nlohmann::ordered_json> extras{};
    DateTime createdAt{};
    std::string mode = "solo";
    std::int64_t exerciseId = 0;
    // A vector of the struct's own, still incomplete type is allowed here and lets drills nest.
    std::vector<Drill> variants{};

    // Keys can differ from member names, as is_timed does for timed. exerciseId names a converter
    // as well, JsonStringToInt.
    KINORA_RECORD(Drill, (id, "id", required), (name, "name", required), (weight, "weight"),
                  (timed, "is_timed"), (phase, "phase"), (image, "image"), (tags, "tags"),
                  (cues, "cues"), (extras, "extras"), (createdAt, "created_at", required),
                  (mode, "mode"), (exerciseId, "exercise_id", required, JsonStringToInt),
                  (variants, "variants"))
};

/// A drill with every field set away from its default.
inline Drill fullDrill() {
    // Designated initialisers must follow the declaration order. The nested variant names only
    // three members, so its mode is "solo" and its phase main; it also has a local time where the
    // outer drill has UTC. The props value is a two-element array, not an object.
    return Drill{
        .id = 7,
        .name = "Squat",
        .weight = 2.5,
        .timed = true,
        .phase = Phase::coolDown,
        .image = "https://img/squat.png",
        .tags = {"legs", "core"},
        .cues = {Cue{.id = 1, .label = "Knees out"}, Cue{.id = 2, .label = "Chest up"}},
        .extras = {{"level", 2}, {"props", {"box", 0.5}}},
        .createdAt = DateTime::utc(2024, 1, 2, 3, 4, 5),
        .mode = "pairs",
        .exerciseId = 42,
        .variants = {Drill{
            .id = 8, .name = "Split squat", .createdAt = DateTime::local(2024, 5, 6)}},
    };
}

}  // namespace kinora::samples
