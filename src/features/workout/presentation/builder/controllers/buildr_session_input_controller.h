#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/store/providers.h"
#include "core/text/module_text.h"
#include "features/workout/domain/template_attributes.h"
#include "features/workout/domain/workout.h"
#include "features/workout/domain/workout_question.h"
#include "ports/http_client.h"

namespace kinora {

/// The context of the builder's texts in the module's catalogue.
inline constexpr const char* kWorkoutQuestionsContext = "WorkoutQuestions";
/// The id of the length question, whose answers read kMinutesAnswer with their minutes.
inline constexpr std::int64_t kLengthQuestionId = 0;
inline constexpr const char* kMinutesAnswer = KINORA_TR_NOOP("WorkoutQuestions", "%1 min");

/// The session builder's four questions (length, equipment, body area, focus) made from the
/// backend's attributes and equipment, with the user's choices.
class BuildrSessionInputController : public AsyncNotifier<std::vector<WorkoutQuestion>> {
public:
    Task<std::vector<WorkoutQuestion>> build() override;

    /// Chooses `answer`, or un-chooses it when it was chosen; in a single-choice question the
    /// other answers are un-chosen. The question's summary follows, in answer order.
    void toggleAnswer(const QuestionAnswer& answer, bool multipleChoice);

    /// The chosen length, body area and focus for the backend, in that order ("duration",
    /// "area_of_body", "modality"), each only when chosen.
    QueryParameters selected() const;
    /// One entry per chosen piece of equipment, in the backend's order:
    /// "available_equipment[<id>]" → "<id>".
    QueryParameters selectedEquipment() const;

private:
    /// The list that the operations work on: the data, the list kept while reloading, or empty on
    /// the first load. Rethrows the error of a failed first load.
    std::vector<WorkoutQuestion> currentList() const;
};

inline const AsyncNotifierProvider<BuildrSessionInputController>
    buildrSessionInputControllerProvider{Lifetime::autoDispose, "buildrSessionInputController"};

/// Whether "BUILD SESSION" is enabled: at least as many chosen answers, over all questions, as
/// there are questions (so true while the questions load for the first time).
inline const Provider<bool> validWorkoutBuildrProvider{
    [](Ref& ref) {
        const auto questions = ref.watch(buildrSessionInputControllerProvider);
        std::size_t chosen = 0;
        std::size_t count = 0;
        if (const auto* list = questions.valueOrNull()) {
            count = list->size();
            for (const WorkoutQuestion& question : *list) {
                for (const QuestionAnswer& answer : question.answers) {
                    chosen += answer.selected ? 1 : 0;
                }
            }
        }
        return chosen >= count;
    },
    Lifetime::autoDispose, "validWorkoutBuildr"};

/// The four questions, in tile order, made from the backend's lists; nothing chosen.
std::vector<WorkoutQuestion> makeWorkoutQuestions(const TemplateAttributes& attributes,
                                                  const std::vector<Equipment>& equipment);

/// Whether the tile of the question at `index` opens: the first always, every other only while
/// the question before it has a chosen answer.
bool isQuestionEnabled(const std::vector<WorkoutQuestion>& questions, std::size_t index);

}  // namespace kinora
