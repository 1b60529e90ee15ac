/*
 * Builds small workouts from exercises and blocks and runs the workout player on one of them. The
 * workout goes into a LoadedWorkout, which stands in for the loading controller through a provider
 * override. WorkoutPlayerHarness subscribes to that provider in its constructor and runs the loop,
 * so the workout is there before `open()` subscribes to the session. From then on each state the
 * session listener receives becomes a timed line in `trace`, which tests can search. `close()`
 * ends the session's subscription but leaves the overview's in place.
 */
#pragma once

// Workouts made to measure for the player's tests, and a store whose loading controller already
// holds one (as the overview below the player does).

#include <chrono>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/fakes/player_harness.h"
#include "features/workout/presentation/session/controllers/buildr_session_loading_controller.h"
#include "features/workout/presentation/session/controllers/workout_session_controller.h"

namespace kinora::fakes {

/// One exercise named `name` lasting `seconds`; its media are named after it.
inline WorkoutExercise exercise(const std::string& name, std::int64_t seconds, std::int64_t rest = 0) {
    // The picture URL is not set, so an exercise "x" brings three media: x.mp4, x-name.mp3 and
    // x-tips.mp3. A test that needs a picture adds it itself.
    WorkoutExercise result{.rest = rest, .duration = seconds};
    result.exerciseData.name = name;
    result.exerciseData.exerciseVideoUrl = "https://media.test/" + name + ".mp4";
    result.exerciseData.exerciseAudioNameUrl = "https://media.test/" + name + "-name.mp3";
    result.exerciseData.exerciseAudioCueUrl = "https://media.test/" + name + "-tips.mp3";
    return result;
}

inline WorkoutBlock block(std::string name, std::int64_t repetitions, std::vector<WorkoutExercise> exercises) {
    return WorkoutBlock{.workoutExercises = std::move(exercises),
                        .blockName = std::move(name),
                        .numberOfRepetitions = repetitions};
}

inline Workout workoutOf(std::vector<WorkoutBlock> blocks) {
    Workout workout{.id = 1};
    workout.workoutTemplateBody.workoutName = "Test workout";
    workout.workoutTemplateBody.workoutBlocks = std::move(blocks);
    return workout;
}

/// A loading controller that holds a given workout at once.
class LoadedWorkout final : public BuildrSessionLoadingController {
public:
    explicit LoadedWorkout(Workout workout) : workout_(std::move(workout)) {}
    // Nothing is awaited, so the build ends in the turn it starts; it returns a copy and
    // `workout_` stays whole.
    Task<Workout> build() override { co_return workout_; }

private:
    Workout workout_;
};

/// The player's harness with the overview holding `workout`; `open()` shows the session screen.
struct WorkoutPlayerHarness : PlayerHarness {
    explicit WorkoutPlayerHarness(Workout workout, std::vector<Override> more = {})
        : PlayerHarness(withWorkout(std::move(workout), std::move(more))) {
        // Held for the harness's lifetime, so the workout outlives the opening and closing of the
        // session screen.
        overview = store.listen(buildrSessionLoadingControllerProvider, [](const auto*, const auto&) {});
        loop.runPending();
    }

    /// Opens the session screen; every state it shows is written to `trace` with its time.
    void open() {
        screen = store.listen(
            workoutSessionControllerProvider,
            [this](const WorkoutSessionState*, const WorkoutSessionState& state) { trace.push_back(describe(state)); },
            true);
    }
    void close() {
        screen.close();
        // The loop has to run once more so that work queued by the closing is done when the caller
        // checks.
        loop.runPending();
    }
    WorkoutSessionController& session() { return store.notifier(workoutSessionControllerProvider); }
    WorkoutSessionState state() { return store.read(workoutSessionControllerProvider); }

    /// "10 exercise x", "0 phase 1/2 A", "15 coming x 1/5", "40 complete".
    std::string describe(const WorkoutSessionState& state) const {
        // Whole seconds, rounded down: a state shown at 10.9 s is written as "10".
        const std::string at = std::to_string(
            std::chrono::duration_cast<std::chrono::seconds>(loop.now().time_since_epoch()).count());
        return std::visit(
            [&](const auto& shown) -> std::string {
                using S = std::decay_t<decltype(shown)>;
                if constexpr (std::is_same_v<S, WorkoutSessionState::showPhase>) {
                    // A phase may come without a block; "-" then takes the place of its name.
                    return at + " phase " + std::to_string(shown.currentBlock) + "/" +
                           std::to_string(shown.totalBlocks) + " " + (shown.block ? shown.block->blockName : "-");
                } else if constexpr (std::is_same_v<S, WorkoutSessionState::comingUp>) {
                    return at + " coming " + shown.workoutExercise.exerciseData.name + " " +
                           std::to_string(shown.currentNumberExercise) + "/" + std::to_string(shown.totalExercises);
                } else if constexpr (std::is_same_v<S, WorkoutSessionState::showExercise>) {
                    return at + " exercise " + shown.workoutExercise.exerciseData.name + " " +
                           shown.currentBlocName + " togo " + std::to_string(shown.movesToGo);
                } else if constexpr (std::is_same_v<S, WorkoutSessionState::sessionComplete>) {
                    return at + " complete " + std::to_string(shown.totalExercises);
                } else {
                    // Takes what the branches above leave over, so a further kind of state
                    // compiles here only if it has a `reason`.
                    return at + " unavailable " + shown.reason;
                }
            },
            state.value);
    }

    // Static because it runs while the base class's argument is being made, before there is a
    // harness to call it on.
    static std::vector<Override> withWorkout(Workout workout, std::vector<Override> more) {
        // The lambda keeps its own copy of the workout, so the provider can create the controller
        // more than once.
        more.push_back(buildrSessionLoadingControllerProvider.overrideWith(
            [workout] { return std::make_unique<LoadedWorkout>(workout); }));
        return more;
    }

    Subscription overview;
    Subscription screen;
    std::vector<std::string> trace;
};

}  // namespace kinora::fakes
