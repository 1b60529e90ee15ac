#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "common/player/sealed_state.h"
#include "core/record/record.h"
#include "features/workout/domain/workout.h"

namespace kinora {

/// What the workout player shows: one of its cases, matched exhaustively by the session screen
/// (`std::visit`, or `as<Case>()`).
struct WorkoutSessionState {
    /// The five-second preview of the slot about to start.
    struct comingUp {
        int seconds = 5;
        WorkoutExercise workoutExercise{};
        Workout workout{};
        int currentNumberExercise = 0;
        int totalExercises = 0;

        KINORA_RECORD(comingUp, (seconds, "seconds"), (workoutExercise, "workoutExercise"),
                      (workout, "workout"), (currentNumberExercise, "currentNumberExercise"),
                      (totalExercises, "totalExercises"))
    };
    /// The end of the session.
    struct sessionComplete {
        int seconds = 5;
        Workout workout{};
        int totalExercises = 0;

        KINORA_RECORD(sessionComplete, (seconds, "seconds"), (workout, "workout"),
                      (totalExercises, "totalExercises"))
    };
    /// The slot being played, with its countdown, video and cues.
    struct showExercise {
        WorkoutExercise workoutExercise{};
        Workout workout{};
        int movesToGo = 0;
        int currentNumberExercise = 0;
        int totalExercises = 0;
        std::string currentBlocName{};

        KINORA_RECORD(showExercise, (workoutExercise, "workoutExercise"), (workout, "workout"),
                      (movesToGo, "movesToGo"), (currentNumberExercise, "currentNumberExercise"),
                      (totalExercises, "totalExercises"), (currentBlocName, "currentBlocName"))
    };
    /// The five-second view that opens a block (phase).
    struct showPhase {
        int seconds = 5;
        int currentBlock = 0;
        int totalBlocks = 0;
        std::optional<WorkoutBlock> block{};

        KINORA_RECORD(showPhase, (seconds, "seconds"), (currentBlock, "currentBlock"),
                      (totalBlocks, "totalBlocks"), (block, "block"))
    };
    /// Nothing to play: the screen was opened without a loaded workout, or the workout has no
    /// exercise to play. The view offers only the way back.
    struct unavailable {
        std::string reason{};

        KINORA_RECORD(unavailable, (reason, "reason"))
    };

    using Case = std::variant<comingUp, sessionComplete, showExercise, showPhase, unavailable>;
    Case value;

    template <class C>
    const C* as() const {
        return std::get_if<C>(&value);
    }
    bool operator==(const WorkoutSessionState&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const WorkoutSessionState& state) {
        return os << sealedCaseText("WorkoutSessionState", state.value);
    }
};

}  // namespace kinora
