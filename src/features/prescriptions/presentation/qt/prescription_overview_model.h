#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "common/offline/qt/offline_readiness_view.h"
#include "platform/qt/view_model.h"

namespace kinora::qt {

/// Which of its views the prescription player shows; QML reads `PrescriptionOverviewView.Info`,
/// `.Preview` and `.Unavailable`.
class PrescriptionOverviewView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PrescriptionOverviewView only names the views of the prescription player")

public:
    enum Shown { Info, Preview, Unavailable };
    Q_ENUM(Shown)
};

/// The prescription player as its screen shows it: which view (`stateCase`), the exercise of that view with its instructions, the countdown lengths, and the
/// player's operations. Observing it keeps the player running; when the screen goes, the player
/// stops its countdown and its sounds.
class PrescriptionOverviewModel : public kinora::qt::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    KINORA_READONLY_PROPERTY(kinora::qt::PrescriptionOverviewView::Shown, stateCase, PrescriptionOverviewView::Unavailable)
    /// The name and the video of the view's exercise.
    KINORA_READONLY_PROPERTY(QString, exerciseName)
    KINORA_READONLY_PROPERTY(QString, exerciseVideo)
    /// The labels of the exercise's cues, in order.
    KINORA_READONLY_PROPERTY(QStringList, instructions)
    /// The preview's countdown length.
    KINORA_READONLY_PROPERTY(int, seconds)
    /// The exercise's countdown length.
    KINORA_READONLY_PROPERTY(int, duration)
    /// Why nothing plays, in the `unavailable` view.
    KINORA_READONLY_PROPERTY(QString, reason)
    /// How much of the list of exercises is ready to play offline.
    KINORA_READONLY_PROPERTY(kinora::qt::OfflineReadinessView, offline)

public:
    using ViewModel::ViewModel;

    Q_INVOKABLE void showPrescribedExerciseInfo();
    Q_INVOKABLE void setNextPrescribedExercise();
    Q_INVOKABLE void setPreviousPrescribedExercise();
    Q_INVOKABLE void restartPrescribedExercise();
    Q_INVOKABLE void pausePlayPrescribedExercise();
    Q_INVOKABLE void playPauseTimer();

protected:
    void start() override;
};

}  // namespace kinora::qt
