#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/player/exercise_player.h"
#include "core/store/providers.h"
#include "features/workout/domain/workout.h"
#include "features/workout/presentation/session/controllers/workout_session_state.h"

namespace kinora {

class AudioPlayerController;

/// Plays the generated workout slot by slot: every block's exercises as many times as the block
/// says, each slot after a five-second preview (and a five-second phase view when the block
/// changes), counted down with its cues, until the completion, which counts the workout as
/// completed once.
///
/// It lives as long as the session screen observes it: every opening of the screen starts a new
/// session, and closing it stops the countdown and every sound.
class WorkoutSessionController : public Notifier<WorkoutSessionState> {
public:
    /// Texts of the `unavailable` state.
    static constexpr const char* kNoWorkout = "No workout has been loaded.";  // not shown
    static constexpr const char* kNoExercise = "This workout has no exercise to play.";  // not shown

    WorkoutSessionState build() override;

    void showPhase();
    void showComingUp();
    void showExercise();
    void showSuccess();
    /// Stops the sounds; on any slot but the last, moves to the next one (through its phase view
    /// when the block changes, else its preview).
    void setNextExercise();
    /// Stops the sounds; on any slot but the first, plays the one before at once.
    void setPreviousExercise();
    /// Counts the current slot from its full length again, speaks its name again, rewinds its video.
    void restartExercise();
    /// Pauses, or resumes when paused: the cues and the advance, the shown countdown, the video
    /// and the form tips.
    void pausePlayExercise();
    /// The same without the video, which plays on.
    void playPauseTimer();

    /// The session sequence (laid out once at opening).
    const std::vector<WorkoutExercise>& sessionExercises() const { return sessionExercises_; }
    /// The current slot's countdown length in seconds: the key of the countdown the views show.
    int currentDuration() const;
    /// A delay or countdown is running or paused (for diagnostics).
    bool isTicking() const { return player_ && player_->isActive(); }

private:
    bool setWorkoutExcercices();
    void _starPhaseDelay();
    void _startPreviewDelay();
    void _startExercisetimer();
    void onExerciseTick(int secondsLeft);
    void makeCurrent(int index);
    void togglePause(bool withVideo);
    const WorkoutExercise& currentExercise() const { return sessionExercises_[currentExerciseIndex_]; }
    AudioPlayerController& audio();

    std::optional<ExercisePlayer> player_;
    Workout workout_{};
    std::vector<WorkoutExercise> sessionExercises_;
    int totalExercises_ = 0;
    int totalBlocks_ = 0;
    int currentExerciseIndex_ = 0;
    int currentBlock_ = 1;
    std::optional<WorkoutBlock> currentWorkoutBloc_;
    bool completed_ = false;
};

inline const NotifierProvider<WorkoutSessionController> workoutSessionControllerProvider{
    Lifetime::autoDispose, "workoutSessionController"};

}  // namespace kinora
