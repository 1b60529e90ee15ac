/*
 * Turns the player controller's state into the properties that the screen binds to, and the
 * screen's taps into calls on that controller. Data goes one way: an observed state is matched by
 * case, and its exercise, countdown length or reason is copied into the properties. The operations
 * write no property themselves; what they change shows only once the controller's new state
 * reaches the observer set up in `start`. A second observation supplies the offline readiness.
 */
#include "features/prescriptions/presentation/qt/prescription_overview_model.h"

#include "features/prescriptions/presentation/controllers/prescription_overview_controller.h"
#include "features/prescriptions/presentation/controllers/prescription_prefetch_controller.h"
#include "platform/qt/module_text.h"

namespace kinora::qt {

namespace {

// Keeps the cues' order and any duplicates; an exercise without cues gives an empty list.
QStringList instructionsOf(const PrescribedExercise& exercise) {
    QStringList labels;
    for (const ExerciseCue& cue : exercise.exerciseCues) {
        labels.push_back(QString::fromStdString(cue.label));
    }
    return labels;
}

}  // namespace

void PrescriptionOverviewModel::start() {
    observe(prescriptionOverviewControllerProvider, [this](const PrescriptionOverviewState& state) {
        // Shared by the two cases that have an exercise, so both fill the same four properties.
        const auto showExercise = [this](const PrescribedExercise& exercise) {
            assign(exerciseName_, QString::fromStdString(exercise.name), &PrescriptionOverviewModel::exerciseNameChanged);
            assign(exerciseVideo_, QString::fromStdString(exercise.exerciseVideo),
                   &PrescriptionOverviewModel::exerciseVideoChanged);
            assign(instructions_, instructionsOf(exercise), &PrescriptionOverviewModel::instructionsChanged);
            assign(duration_, exerciseSeconds(exercise.recommendedDuration), &PrescriptionOverviewModel::durationChanged);
        };
        // Each case assigns only what it carries: the info case leaves `seconds` as it was, and
        // the unavailable case leaves the last exercise's name, video and instructions in place.
        // Views must therefore go by `stateCase` before they read the rest.
        match(
            state.value,
            [&](const PrescriptionOverviewState::prescribedExerciseInfo& shown) {
                showExercise(shown.prescribedExercise);
                // Assigned last, as in the other cases, so that a view switched in by this change
                // finds its exercise already set.
                assign(stateCase_, PrescriptionOverviewView::Info, &PrescriptionOverviewModel::stateCaseChanged);
            },
            [&](const PrescriptionOverviewState::prescribedExercisePreview& shown) {
                showExercise(shown.prescribedExercise);
                assign(seconds_, shown.seconds, &PrescriptionOverviewModel::secondsChanged);
                assign(stateCase_, PrescriptionOverviewView::Preview, &PrescriptionOverviewModel::stateCaseChanged);
            },
            [&](const PrescriptionOverviewState::unavailable& shown) {
                // The state carries the untranslated text; the translation is looked up here, in
                // the "PrescriptionOverview" context.
                assign(reason_, translated("PrescriptionOverview", shown.reason),
                       &PrescriptionOverviewModel::reasonChanged);
                assign(stateCase_, PrescriptionOverviewView::Unavailable,
                       &PrescriptionOverviewModel::stateCaseChanged);
            });
    });
    // The prefetch provider is auto-disposed, so this observation also keeps the prefetching alive
    // as long as the model observes it.
    KINORA_BIND(offline, prescriptionPrefetchControllerProvider, &OfflineReadinessView::of);
}

void PrescriptionOverviewModel::showPrescribedExerciseInfo() {
    store().notifier(prescriptionOverviewControllerProvider).showPrescribedExerciseInfo();
}

void PrescriptionOverviewModel::setNextPrescribedExercise() {
    store().notifier(prescriptionOverviewControllerProvider).setNextPrescribedExercise();
}

void PrescriptionOverviewModel::setPreviousPrescribedExercise() {
    store().notifier(prescriptionOverviewControllerProvider).setPreviousPrescribedExercise();
}

void PrescriptionOverviewModel::restartPrescribedExercise() {
    store().notifier(prescriptionOverviewControllerProvider).restartPrescribedExercise();
}

void PrescriptionOverviewModel::pausePlayPrescribedExercise() {
    store().notifier(prescriptionOverviewControllerProvider).pausePlayPrescribedExercise();
}

void PrescriptionOverviewModel::playPauseTimer() {
    store().notifier(prescriptionOverviewControllerProvider).playPauseTimer();
}

}  // namespace kinora::qt
