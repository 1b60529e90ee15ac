#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "features/workout/presentation/session/controllers/workout_session_controller.h"
#include "features/workout/presentation/session/controllers/workout_session_state.h"
#include "features/workout/presentation/session/qt/workout_session_views.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// Which of its views the workout player shows; QML reads `WorkoutSessionView.Phase` and so on.
class WorkoutSessionView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("WorkoutSessionView only names the views of the workout player")

public:
    enum Shown { Phase, ComingUp, Exercise, Complete, Unavailable };
    Q_ENUM(Shown)
};

/// The workout player for its screen: which view to show (`view`), the texts of each view (a view's value changes only
/// while that view is shown, so a view that is going never reads another's), and what its
/// controls do. Observing it keeps the session alive: the session ends when the screen goes.
class WorkoutSessionModel : public kinora::qt::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KINORA_READONLY_PROPERTY(kinora::qt::WorkoutSessionView::Shown, view, WorkoutSessionView::Unavailable)
    KINORA_READONLY_PROPERTY(kinora::qt::WorkoutPhaseView, phase)
    KINORA_READONLY_PROPERTY(kinora::qt::WorkoutComingUpView, comingUp)
    KINORA_READONLY_PROPERTY(kinora::qt::WorkoutExerciseView, exercise)
    KINORA_READONLY_PROPERTY(kinora::qt::WorkoutCompleteView, complete)

public:
    using ViewModel::ViewModel;

    /// Phase view: back leaves the player on the first block, else plays the previous slot.
    Q_INVOKABLE void phaseBack();
    Q_INVOKABLE void phaseNext();
    /// Coming-up view: back shows the phase again on the first slot, else plays the previous
    /// slot; either way the shown lead-in starts again.
    Q_INVOKABLE void comingUpBack();
    Q_INVOKABLE void comingUpNext();
    /// Exercise view.
    Q_INVOKABLE void restart();
    /// Plays the slot before; nothing on the first slot.
    Q_INVOKABLE void previous();
    Q_INVOKABLE void pausePlay();
    Q_INVOKABLE void playPauseTimer();
    /// The next slot, or the completion on the last one.
    Q_INVOKABLE void next();
    /// Leaves the module (the counters go to the host).
    Q_INVOKABLE void leaveModule();

protected:
    void start() override;

private:
    void show(const WorkoutSessionState& state);
    WorkoutSessionController& session();

    WorkoutSessionState state_{WorkoutSessionState::unavailable{}};
};

}  // namespace kinora::qt
