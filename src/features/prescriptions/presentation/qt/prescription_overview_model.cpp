/*
 * Translates the overview controller's state into flat properties for the view and forwards the
 * view's operations to that controller. Data flows one way: an operation changes no property here,
 * and its effect comes back as a new state through the observation in start. The exercise's fields
 * are filled for both the info and the preview case, while the unavailable case sets only its
 * reason and the case name.
 */
#include "features/prescriptions/presentation/qt/prescription_overview_model.h"

#include <type_traits>
#include <variant>

#include "features/prescriptions/presentation/controllers/prescription_overview_controller.h"

namespace kinora::qt {

namespace {

// Keeps the order of the cues; an exercise without cues gives an empty list.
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
        // Shared by the info and preview cases, so a preview already carries the name, video and
        // instructions of the exercise about to start.
        const auto showExercise = [this](const PrescribedExercise& exercise) {
            assign(exerciseName_, QString::fromStdString(exercise.name), &PrescriptionOverviewModel::exerciseNameChanged);
            assign(exerciseVideo_, QString::fromStdString(exercise.exerciseVideo),
                   &PrescriptionOverviewModel::exerciseVideoChanged);
            assign(instructions_, instructionsOf(exercise), &PrescriptionOverviewModel::instructionsChanged);
            // The same conversion as in the controller's currentDuration, so this value matches
            // the key of the countdown that the controller resets.
            assign(duration_, exerciseSeconds(exercise.recommendedDuration), &PrescriptionOverviewModel::durationChanged);
        };
        std::visit(
            [&](const auto& shown) {
                using Case = std::decay_t<decltype(shown)>;
                if constexpr (std::is_same_v<Case, PrescriptionOverviewState::prescribedExerciseInfo>) {
                    showExercise(shown.prescribedExercise);
                    // The case name is assigned last in every branch, so a view that switches on
                    // it finds the other properties already up to date.
                    assign(stateCase_, QStringLiteral("info"), &PrescriptionOverviewModel::stateCaseChanged);
                } else if constexpr (std::is_same_v<Case, PrescriptionOverviewState::prescribedExercisePreview>) {
                    showExercise(shown.prescribedExercise);
                    assign(seconds_, shown.seconds, &PrescriptionOverviewModel::secondsChanged);
                    assign(stateCase_, QStringLiteral("preview"), &PrescriptionOverviewModel::stateCaseChanged);
                } else {
                    // A case added to the variant stops compilation here instead of being shown as
                    // unavailable.
                    static_assert(std::is_same_v<Case, PrescriptionOverviewState::unavailable>);
                    // The exercise's properties keep their last values in this case, so they are
                    // meaningful only with "info" or "preview".
                    assign(reason_, QString::fromStdString(shown.reason), &PrescriptionOverviewModel::reasonChanged);
                    assign(stateCase_, QStringLiteral("unavailable"), &PrescriptionOverviewModel::stateCaseChanged);
                }
            },
            state.value);
    });
}

// This and the operations below have no effect while the state is unavailable, as the controller
// returns early when it has no player.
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
