/*
 * Connects the confirmation screen to the assessment it confirms. resolve() finds the record,
 * derives the texts and the next sub-assessment from it, and observeController() then follows the
 * controller of that assessment. Controller state comes back through three subscriptions: one for
 * what is drawn, one for the change of sides, one for the outcome of a submission. User actions go
 * the other way, to the same controller or to the router. confirm_ ties these together: while it
 * is empty there is no controller to follow, and confirming, resetting and the primary action do
 * nothing.
 */
#include "platform/qt/assessment_confirm_model.h"

#include <any>
#include <tuple>

#include "core/error_text.h"
#include "features/assessments/domain/sub_assessments.h"
#include "features/assessments/presentation/controllers/assessment_confirm_controller.h"
#include "navigation/router_provider.h"
#include "navigation/routes.h"
#include "persistence/module_keys_manager.h"
#include "platform/qt/qml_value.h"
#include "platform/qt/record_handle.h"
#include "platform/qt/router_model.h"
#include "services/exit.h"
#include "utils/text_helpers.h"

namespace kinora::qt {

namespace {

/// What the screen draws from the state: whether an answer is chosen, whether the first one is
/// stored (it names the side) and whether a submission runs.
struct Shown {
    bool hasCurrent = false;
    bool leftConfirmed = false;
    bool submitting = false;
    // Covers all three flags, so a state change that touches none of them can be recognised as no
    // change for the screen.
    bool operator==(const Shown&) const = default;
};

using Answers = std::tuple<std::optional<AvailableAssessmentValue>,
                           std::optional<AvailableAssessmentValue>,
                           std::optional<AvailableAssessmentValue>>;

/// The start page whose secondary completion button leaves the module instead of showing the list.
constexpr const char* kAssessmentStartPage = "assessment";

}  // namespace

void AssessmentConfirmModel::start() {
    observe(select(moduleKeysManagerProvider, [](const ModuleKeys& keys) { return keys.startingPage; }),
            [this](const std::string& startingPage) {
                // The secondary label depends on this value alone, so its signal is sent only when
                // the value differs.
                if (startingPage != startingPage_) {
                    startingPage_ = startingPage;
                    emit secondaryLabelChanged();
                }
            });
    // Values set while isComplete() was false were only stored; they are resolved here.
    resolve();
}

void AssessmentConfirmModel::setPageKey(const QString& key) {
    if (key == pageKey_) {
        return;
    }
    pageKey_ = key;
    emit pageKeyChanged();
    if (isComplete()) {
        resolve();
    }
}

void AssessmentConfirmModel::setInitial(const QVariant& initial) {
    initial_ = initial;
    emit initialChanged();
    if (isComplete()) {
        resolve();
    }
}

// A record held by initial_ wins; the page's value is looked up only without one. Both setters
// lead here, so the method may run several times for one screen.
void AssessmentConfirmModel::resolve() {
    std::optional<InitialAssessmentsConfirm> record = RecordHandle<InitialAssessmentsConfirm>::unwrap(initial_);
    if (!record && !pageKey_.isEmpty()) {
        const auto router = store().read(routerProvider);
        if (const Page* page = RouterModel::findPage(*router, pageKey_)) {
            // The pointer form of any_cast gives null for an empty value or another type, so such
            // a page leaves the record empty instead of throwing.
            if (const auto* pushed = std::any_cast<InitialAssessmentsConfirm>(&page->value)) {
                record = *pushed;
            }
        }
    }
    // An equal record keeps the running subscriptions and sends no signal. Two empty ones are
    // equal too, so a first call that finds nothing ends here.
    if (record == confirm_) {
        return;
    }
    confirm_ = std::move(record);
    // Everything derived from the old record is cleared first, because the new one may be empty or
    // have no primary assessment.
    nextSubAssessment_.reset();
    assessment_.clear();
    assessmentHandle_.clear();
    directions_.clear();
    if (confirm_) {
        const Assessment& assessment = confirm_->assessment;
        if (confirm_->primaryAssessment) {
            nextSubAssessment_ = nextSubAssessment(*confirm_->primaryAssessment, assessment);
        }
        assessment_ = toQml(assessment).toMap();
        assessmentHandle_ = RecordHandle<Assessment>::wrap(assessment);
        directions_ = QString::fromStdString(assessment.answeringDirections.empty()
                                                 ? assessment.description
                                                 : assessment.answeringDirections);
    }
    // The subscriptions move to the new record before the signal, so views that react to it do not
    // meet a model still tied to the old controller.
    observeController();
    emit recordChanged();
}

// Drops the subscriptions of the previous assessment before making new ones; otherwise its answers
// and outcomes would still reach this screen.
void AssessmentConfirmModel::observeController() {
    display_.clear();
    answersReaction_.close();
    outcomeReaction_.close();
    if (!confirm_) {
        // No controller will report these values any more, so they are reset by hand and
        // announced.
        hasCurrent_ = submitting_ = false;
        questionRuns_.clear();
        emit answersChanged();
        return;
    }
    const auto controller = assessmentConfirmControllerProvider(confirm_->assessment);
    display_.observe(store(), select(controller, [](const AssessmentConfirmState& state) {
                         return Shown{.hasCurrent = state.currentAvailableAssessmentValue.has_value(),
                                      .leftConfirmed = state.leftAvailableAssessmentValue.has_value(),
                                      .submitting = state.value.isLoading()};
                     }),
                     [this](const Shown& shown) {
                         hasCurrent_ = shown.hasCurrent;
                         submitting_ = shown.submitting;
                         setQuestion(shown.leftConfirmed);
                         emit answersChanged();
                     });

    // Copied into the callback, which then does not depend on confirm_ still holding this record.
    const bool bilateral = confirm_->assessment.isBilateral;
    // Selects the answers without the submission's value, so progress of a submission alone does
    // not ask for the change of sides again.
    answersReaction_ = store().listen(
        select(controller,
               [](const AssessmentConfirmState& state) {
                   return Answers{state.currentAvailableAssessmentValue,
                                  state.leftAvailableAssessmentValue,
                                  state.rightAvailableAssessmentValue};
               }),
        [this, bilateral](const Answers*, const Answers& answers) {
            const auto& [current, left, right] = answers;
            // True only between the two sides. With (current, left, right), (4, none, none) does
            // not ask, (none, 4, none) does, and (3, 4, none) or (none, 4, 3) does not.
            if (bilateral && !current && left && !right) {
                emit switchSidesRequested();
            }
        });
    outcomeReaction_ = store().listen(
        select(controller, [](const AssessmentConfirmState& state) { return state.value; }),
        [this](const AssessmentSubmission*, const AssessmentSubmission& outcome) {
            // An outcome with neither error nor data, such as one still loading, sends no signal,
            // and neither does data other than true.
            if (outcome.hasError()) {
                emit submissionFailed(QString::fromStdString(errorText(outcome.error())));
            } else if (outcome.hasData() && outcome.value() == true) {
                emit submissionSucceeded();
            }
        });
}

// Needs confirm_ to be set; its caller is the display subscription, which exists only with a
// record. The side named is "Left" until the left answer is stored, then "Right".
void AssessmentConfirmModel::setQuestion(bool leftConfirmed) {
    const Assessment& assessment = confirm_->assessment;
    const std::string& question =
        assessment.assessmentQuestion.empty() ? assessment.label : assessment.assessmentQuestion;
    QVariantList runs;
    for (const TextRun& run :
         generateListText(leftConfirmed ? "Right" : "Left", assessment.isBilateral, question)) {
        runs.push_back(QVariantMap{{"text", QString::fromStdString(run.text)}, {"styled", run.styled}});
    }
    questionRuns_ = std::move(runs);
}

// Matches the two branches of primaryAction(): with neither target, that method would do nothing.
bool AssessmentConfirmModel::hasPrimary() const {
    return confirm_ && (nextSubAssessment_ || confirm_->nextAssessment);
}

// Tests the sub-assessment first, as primaryAction() does, so the label names the move that will
// be made.
QString AssessmentConfirmModel::primaryLabel() const {
    return nextSubAssessment_ ? QStringLiteral("Next assessment") : QStringLiteral("Do another assessment");
}

QString AssessmentConfirmModel::secondaryLabel() const {
    return startingPage_ == kAssessmentStartPage ? QStringLiteral("GO BACK") : QStringLiteral("SEE ALL");
}

void AssessmentConfirmModel::confirm() {
    // canConfirm() is tested here as well as the record, so a call that arrives when confirming is
    // not allowed has no effect.
    if (confirm_ && canConfirm()) {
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
    // A remaining sub-assessment goes before the next assessment. The primary and next assessments
    // are passed on, so the new screen can work out its own next step from them.
    if (nextSubAssessment_) {
        router->pushReplacement(std::string(routes::assessmentConfirm.path),
                                std::any(InitialAssessmentsConfirm{
                                    .assessment = *nextSubAssessment_,
                                    .primaryAssessment = confirm_->primaryAssessment,
                                    .nextAssessment = confirm_->nextAssessment}));
    } else if (confirm_->nextAssessment) {
        // Opens the preview by its location: id 12 gives "/assessment/12".
        router->pushReplacement(assessmentLocation(confirm_->nextAssessment->id));
    }
}

// Uses the same test as secondaryLabel(): "GO BACK" leaves the module, "SEE ALL" goes back through
// the stack towards the assessments list.
void AssessmentConfirmModel::secondaryAction() {
    if (startingPage_ == kAssessmentStartPage) {
        exitSDK(store());
    } else {
        routerPopUntil(*store().read(routerProvider), routes::assessments.path);
    }
}

}  // namespace kinora::qt
