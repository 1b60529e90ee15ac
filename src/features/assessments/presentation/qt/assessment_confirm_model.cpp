/*
 * Drives the confirm screen from one record: it publishes the assessment's texts, follows the
 * confirm controller of that assessment, and turns changes in the controller's state into signals.
 * Data flows from start through show, which works out the next sub-assessment and fills the
 * properties, to observeController, which ties the question, the buttons and the signals to the
 * controller. User actions go the other way, to the controller or the router. The record in
 * confirm_ is the shared state: without it the properties are emptied and confirming, resetting
 * and the primary action do nothing.
 */
#include "features/assessments/presentation/qt/assessment_confirm_model.h"

#include <QColor>
#include <QCoreApplication>

#include <any>
#include <tuple>

#include "core/error/shown_error_text.h"
#include "features/assessments/domain/sub_assessments.h"
#include "features/assessments/presentation/assessment_input_kind.h"
#include "features/assessments/presentation/controllers/assessment_confirm_controller.h"
#include "navigation/router_provider.h"
#include "navigation/routes.h"
#include "persistence/module_keys_manager.h"
#include "platform/qt/module_text.h"
#include "platform/qt/record_handle.h"
#include "theme/color_theme.h"
#include "navigation/exit.h"
#include "utils/text_helpers.h"

namespace kinora::qt {

namespace {

using Answers = std::tuple<std::optional<AvailableAssessmentValue>,
                           std::optional<AvailableAssessmentValue>,
                           std::optional<AvailableAssessmentValue>>;

/// Whether the module opened at an assessment: the secondary completion button leaves the module
/// then, instead of showing the list.
bool startsAtAssessment(const ModuleKeys& keys) { return keys.startingPage == "assessment"; }

}  // namespace

// The secondary label follows the module keys and needs no record, so it is bound before one is
// looked up. A record given through the handle wins; the page's value is read only when the handle
// holds none.
void AssessmentConfirmModel::start() {
    KINORA_BIND(secondaryLabel, moduleKeysManagerProvider, [](const ModuleKeys& keys) {
        return startsAtAssessment(keys)
                   ? QCoreApplication::translate("AssessmentConfirmModel", "Go back")
                   : QCoreApplication::translate("AssessmentConfirmModel", "See all");
    });
    std::optional<InitialAssessmentsConfirm> record = RecordHandle<InitialAssessmentsConfirm>::unwrap(initial_);
    show(record ? record : pageValue<InitialAssessmentsConfirm>());
}

void AssessmentConfirmModel::show(std::optional<InitialAssessmentsConfirm> record) {
    confirm_ = std::move(record);
    // Dropped before the lookup, so a record without a primary assessment does not keep the next
    // sub-assessment of the record shown before.
    nextSubAssessment_.reset();
    if (confirm_ && confirm_->primaryAssessment) {
        nextSubAssessment_ = nextSubAssessment(*confirm_->primaryAssessment, confirm_->assessment);
    }
    const Assessment* assessment = confirm_ ? &confirm_->assessment : nullptr;
    assign(label_, assessment ? QString::fromStdString(assessment->label) : QString(),
           &AssessmentConfirmModel::labelChanged);
    assign(videoUrl_, assessment ? QString::fromStdString(assessment->assessmentVideo) : QString(),
           &AssessmentConfirmModel::videoUrlChanged);
    assign(assessmentHandle_, assessment ? RecordHandle<Assessment>::wrap(*assessment) : QVariant{},
           &AssessmentConfirmModel::assessmentHandleChanged);
    // Falls back to the description when the assessment has no answering directions, and to an
    // empty text when there is no assessment.
    assign(directions_,
           QString::fromStdString(!assessment                             ? std::string()
                                  : assessment->answeringDirections.empty() ? assessment->description
                                                                            : assessment->answeringDirections),
           &AssessmentConfirmModel::directionsChanged);
    assign(inputName_,
           QString::fromStdString(assessment ? std::string(_getAssessmentByType(assessment->assessmentType)) : ""),
           &AssessmentConfirmModel::inputNameChanged);
    assign(hasNextSubAssessment_, nextSubAssessment_.has_value(), &AssessmentConfirmModel::hasNextSubAssessmentChanged);
    // The primary button needs somewhere to go: a next sub-assessment or a next assessment. With
    // neither, primaryLabel still reads "Do another assessment", so the label alone does not tell
    // whether the button applies.
    assign(hasPrimary_, confirm_ && (nextSubAssessment_ || confirm_->nextAssessment),
           &AssessmentConfirmModel::hasPrimaryChanged);
    assign(primaryLabel_,
           nextSubAssessment_
               ? QCoreApplication::translate("AssessmentConfirmModel", "Next assessment")
               : QCoreApplication::translate("AssessmentConfirmModel", "Do another assessment"),
           &AssessmentConfirmModel::primaryLabelChanged);
    observeController();
    // Set last, so whoever reacts to ready finds the other properties already filled for this
    // record.
    assign(ready_, confirm_.has_value(), &AssessmentConfirmModel::readyChanged);
}

void AssessmentConfirmModel::observeController() {
    // Both listeners belong to the previous record's controller. They are closed before the early
    // return, so they also end when there is no new record.
    answersReaction_.close();
    outcomeReaction_.close();
    if (!confirm_) {
        assign(canConfirm_, false, &AssessmentConfirmModel::canConfirmChanged);
        assign(submitting_, false, &AssessmentConfirmModel::submittingChanged);
        assign(question_, QString(), &AssessmentConfirmModel::questionChanged);
        return;
    }
    const auto controller = assessmentConfirmControllerProvider(confirm_->assessment);
    // Confirming needs a chosen answer and no submission under way; confirm() checks the resulting
    // flag again before it calls the controller.
    KINORA_BIND(canConfirm, controller, [](const AssessmentConfirmState& state) {
        return state.currentAvailableAssessmentValue.has_value() && !state.value.isLoading();
    });
    KINORA_BIND(submitting, controller, [](const AssessmentConfirmState& state) { return state.value.isLoading(); });
    // The question names the side to answer in the theme's colour: it follows both.
    const auto leftConfirmed = [](const AssessmentConfirmState& state) {
        return state.leftAvailableAssessmentValue.has_value();
    };
    // The question depends on two sources, so each observer takes its own value from the change
    // and reads the other from the store. Both then rebuild the whole text.
    observe(select(controller, leftConfirmed), [this](bool left) {
        setQuestion(left, store().read(colorThemeNotifierProvider).assessments.value);
    });
    observe(select(colorThemeNotifierProvider, [](const ColorTheme& theme) { return theme.assessments.value; }),
            [this, controller, leftConfirmed](Argb sideColour) {
                setQuestion(leftConfirmed(store().read(controller)), sideColour);
            });

    const bool bilateral = confirm_->assessment.isBilateral;
    // Selecting the three answers together keeps changes of the submission alone from triggering
    // this. For a bilateral assessment, going from current A with no sides stored to no current
    // answer with left A stored asks for the switch; once the right side is stored too, the
    // condition fails.
    answersReaction_ = store().listen(
        select(controller,
               [](const AssessmentConfirmState& state) {
                   return Answers{state.currentAvailableAssessmentValue, state.leftAvailableAssessmentValue,
                                  state.rightAvailableAssessmentValue};
               }),
        [this, bilateral](const Answers*, const Answers& answers) {
            const auto& [current, left, right] = answers;
            if (bilateral && !current && left && !right) {
                emit switchSidesRequested();
            }
        });
    // Data other than true, such as a state with nothing submitted successfully, emits neither
    // signal, and neither does loading.
    outcomeReaction_ = store().listen(
        select(controller, [](const AssessmentConfirmState& state) { return state.value; }),
        [this](const AssessmentSubmission*, const AssessmentSubmission& outcome) {
            if (outcome.hasError()) {
                emit submissionFailed(QString::fromStdString(shownErrorText(outcome.error())));
            } else if (outcome.hasData() && outcome.value() == true) {
                emit submissionSucceeded();
            }
        });
}

// Needs a record in confirm_, which it reads unchecked; its two callers are set up only after
// observeController has found one.
void AssessmentConfirmModel::setQuestion(bool leftConfirmed, Argb sideColour) {
    const Assessment& assessment = confirm_->assessment;
    const std::string& question =
        assessment.assessmentQuestion.empty() ? assessment.label : assessment.assessmentQuestion;
    // Drops the alpha part, as the font colour takes red, green and blue: 0xFF336699 becomes
    // #336699.
    const QString colour = QColor::fromRgba(sideColour).name(QColor::HexRgb);
    QString text;
    const std::string side =
        (leftConfirmed ? QCoreApplication::translate("AssessmentConfirmModel", "Right")
                       : QCoreApplication::translate("AssessmentConfirmModel", "Left"))
            .toStdString();
    for (const TextRun& run : generateListText(side, assessment.isBilateral, question, moduleTranslation())) {
        const QString escaped = QString::fromStdString(run.text).toHtmlEscaped();
        // Text is escaped before the font element is put around it, so characters like < in a
        // question show as themselves. Both placeholders are filled in a single call, so a run
        // that itself contains %1 is left as it is.
        text += run.styled ? QStringLiteral("<font color=\"%1\">%2</font>").arg(colour, escaped) : escaped;
    }
    assign(question_, text, &AssessmentConfirmModel::questionChanged);
}

void AssessmentConfirmModel::confirm() {
    if (confirm_ && canConfirm_) {
        store().notifier(assessmentConfirmControllerProvider(confirm_->assessment)).confirm();
    }
}

void AssessmentConfirmModel::resetValues() {
    if (confirm_) {
        store().notifier(assessmentConfirmControllerProvider(confirm_->assessment)).resetValues();
    }
}

void AssessmentConfirmModel::primaryAction() {
    if (!confirm_) {
        return;
    }
    // Either move replaces this screen, and this model with it: nothing runs after it.
    const auto router = store().read(routerProvider);
    if (nextSubAssessment_) {
        // A next sub-assessment goes before the next assessment. The primary and the next
        // assessment are handed on, so the new screen can look up its own successor and, after the
        // last sub-assessment, still offer the next assessment.
        router->pushReplacement(std::string(routes::assessmentConfirm.path),
                                std::any(InitialAssessmentsConfirm{.assessment = *nextSubAssessment_,
                                                                   .primaryAssessment = confirm_->primaryAssessment,
                                                                   .nextAssessment = confirm_->nextAssessment}));
    } else if (confirm_->nextAssessment) {
        router->pushReplacement(assessmentLocation(confirm_->nextAssessment->id));
    }
}

void AssessmentConfirmModel::secondaryAction() {
    // Uses the same test as secondaryLabel, so the action matches the text on the button.
    if (startsAtAssessment(store().read(moduleKeysManagerProvider))) {
        exitSDK(store());
    } else {
        routerPopUntil(*store().read(routerProvider), routes::assessments.path);
    }
}

}  // namespace kinora::qt
