#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/player/exercise_player.h"
#include "core/store/providers.h"
#include "core/text/module_text.h"
#include "features/prescriptions/domain/body_segment_exercise.h"
#include "features/prescriptions/presentation/controllers/prescription_overview_state.h"

namespace kinora {

class PrescriptionAudioPlayerController;

/// Plays the prescribed exercises one after the other, starting at once with the tapped one,
/// each following one after a five-second preview, and from the first again after the last,
/// until the user leaves.
///
/// Built like the workout player (the same ExercisePlayer: one clock, the lead-in, the countdown
/// and video kept in step, pause); its differences: no phases and no completion, an exercise
/// lasts one second longer than its shown countdown, the tips follow the spoken name, previous
/// does not reset the shown countdown, restart goes through the lead-in again, and pausing
/// toggles the tips by their own state. It is kept alive with its last state; every selection
/// from the list builds it anew, and when its screen goes, its countdown and sounds stop.
class PrescriptionOverviewController : public Notifier<PrescriptionOverviewState> {
public:
    /// Texts of the `unavailable` state.
    static constexpr const char* kNoSelection =
        KINORA_TR_NOOP("PrescriptionOverview", "No prescribed exercise was chosen.");
    static constexpr const char* kNotPrescribed =
        KINORA_TR_NOOP("PrescriptionOverview", "This exercise is no longer prescribed.");

    PrescriptionOverviewState build() override;

    void showPrescribedExercisePreview();
    void showPrescribedExerciseInfo();
    /// Stops the sounds and moves to the preview of the next exercise (the first after the last).
    void setNextPrescribedExercise();
    /// Stops the sounds; on any exercise but the first, plays the one before at once.
    void setPreviousPrescribedExercise();
    /// Rewinds the video and the shown countdown at once; the exercise itself starts again after
    /// a lead-in.
    void restartPrescribedExercise();
    /// Toggles the tips, then pauses or resumes the cues and the advance, the shown countdown and
    /// the video.
    void pausePlayPrescribedExercise();
    /// The same without the video, which plays on.
    void playPauseTimer();

    /// The playlist: every exercise of every segment, each carrying its segment's id.
    const std::vector<PrescribedExercise>& prescribedExercises() const { return prescribedExercises_; }
    /// The current exercise's countdown length in seconds: the key of the countdown the views show.
    int currentDuration() const;
    /// A delay or countdown is running or paused (for diagnostics).
    bool isTicking() const { return player_ && player_->isActive(); }

private:
    void _startPrescribedExercisePreviewDelay();
    void _startPrescribedExerciseTimer();
    void onExerciseTick(int secondsLeft);
    void leave();
    void togglePause(bool withVideo);
    const PrescribedExercise& currentPrescribedExercise() const { return prescribedExercises_[currentIndex_]; }
    PrescriptionAudioPlayerController& audio();

    std::optional<ExercisePlayer> player_;
    std::vector<PrescribedExercise> prescribedExercises_;
    int currentIndex_ = 0;
    /// Keeps the audio players for as long as the screen is shown.
    Subscription audioHold_;
};

inline const NotifierProvider<PrescriptionOverviewController> prescriptionOverviewControllerProvider{
    Lifetime::keepAlive, "prescriptionOverviewController"};

}  // namespace kinora
