/*
 * Builds the session builder's questions from two backend lists, keeps the user's choices in them
 * and turns the choices into query parameters. `build` fetches the lists and hands them to
 * `makeWorkoutQuestions`; `toggleAnswer` then changes a copy of the questions and publishes it as
 * the new state. Choices live only in the answers' `selected` flags, and each toggle derives the
 * question's summary from them again. That summary decides whether the next question opens, while
 * `selected` and `selectedEquipment` read the flags.
 */
#include "features/workout/presentation/builder/controllers/buildr_session_input_controller.h"

#include <algorithm>
#include <memory>
#include <string>

#include "features/workout/data/workout_repository.h"

namespace kinora {

namespace {

// These ids link an answer to its question and pick the backend key, so they must stay distinct.
// They also equal the questions' places in the list that `makeWorkoutQuestions` returns.
enum QuestionId : std::int64_t {
    kLength = kLengthQuestionId,
    kEquipment = 1,
    kBodyArea = 2,
    kFocus = 3
};

// Answers start empty and the flags false, so a new question is collapsed and has no summary.
WorkoutQuestion question(std::int64_t id, std::string text, std::string type, std::string icon,
                         bool multipleChoice) {
    return WorkoutQuestion{.id = id,
                           .question = std::move(text),
                           .multipleChoice = multipleChoice,
                           .type = std::move(type),
                           .icon = std::move(icon)};
}

QuestionAnswer answer(std::int64_t id, std::int64_t questionId, std::string description,
                      std::string value) {
    return QuestionAnswer{.id = id,
                          .questionId = questionId,
                          .description = std::move(description),
                          .value = std::move(value)};
}

/// Answers for the texts of an attribute list: the index is the id.
std::vector<QuestionAnswer> textAnswers(std::int64_t questionId, const std::vector<std::string>& texts) {
    std::vector<QuestionAnswer> answers;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The text serves as both label and backend value: {"Upper", "Lower"} gives the ids 0 and
        // 1, each with its own text twice.
        answers.push_back(answer(static_cast<std::int64_t>(i), questionId, texts[i], texts[i]));
    }
    return answers;
}

// Follows answer order, not the order of tapping: with the first and third of A, B, C chosen it
// gives "A", a line break and "C". Nothing chosen gives an empty text, which `isQuestionEnabled`
// relies on.
std::string summary(const std::vector<QuestionAnswer>& answers) {
    std::string text;
    for (const QuestionAnswer& candidate : answers) {
        if (candidate.selected) {
            text += (text.empty() ? "" : "\n") + candidate.description;
        }
    }
    return text;
}

// Equipment has no key here, so `selected` passes over it; `selectedEquipment` sends it instead.
const char* backendKey(std::int64_t questionId) {
    switch (questionId) {
        case kLength:
            return "duration";
        case kBodyArea:
            return "area_of_body";
        case kFocus:
            return "modality";
        default:
            return nullptr;
    }
}

}  // namespace

std::vector<WorkoutQuestion> makeWorkoutQuestions(const TemplateAttributes& attributes,
                                                  const std::vector<Equipment>& equipment) {
    // The types name the questions too (the answers' sizes follow them): the view translates them.
    WorkoutQuestion length =
        question(kLength, KINORA_TR_NOOP("WorkoutQuestions", "Select the length of your session:"),
                 KINORA_TR_NOOP("WorkoutQuestions", "Time"), "assets/clock_icon.svg", false);
    for (std::size_t i = 0; i < attributes.duration.size(); ++i) {
        // The label and the value differ here: 30 reads "30 min" but is sent as "30".
        const std::string minutes = std::to_string(attributes.duration[i]);
        length.answers.push_back(answer(static_cast<std::int64_t>(i), kLength,
                                        withArguments(kMinutesAnswer, {minutes}), minutes));
    }
    WorkoutQuestion pieces = question(
        kEquipment, KINORA_TR_NOOP("WorkoutQuestions", "Select the equipment available to you."),
        KINORA_TR_NOOP("WorkoutQuestions", "Equipment"), "assets/weight_icon.svg", true);
    for (const Equipment& piece : equipment) {
        // Unlike the other questions, the id is the backend's own and not the index, because
        // `selectedEquipment` sends it back.
        pieces.answers.push_back(answer(piece.id, kEquipment, piece.label, piece.label));
    }
    WorkoutQuestion area = question(
        kBodyArea, KINORA_TR_NOOP("WorkoutQuestions", "Choose what area to work on this session:"),
        KINORA_TR_NOOP("WorkoutQuestions", "Body Area"), "assets/icon_body.svg", false);
    area.answers = textAnswers(kBodyArea, attributes.areaOfBody);
    WorkoutQuestion focus = question(
        kFocus, KINORA_TR_NOOP("WorkoutQuestions", "Choose what area to work on this session:"),
        KINORA_TR_NOOP("WorkoutQuestions", "Focus"), "assets/type_icon.svg", false);
    focus.answers = textAnswers(kFocus, attributes.modality);
    // The order matters: `isQuestionEnabled` opens a tile by the one before it, and `selected`
    // emits its parameters in this order.
    return {length, pieces, area, focus};
}

bool isQuestionEnabled(const std::vector<WorkoutQuestion>& questions, std::size_t index) {
    // Testing for 0 first keeps `index - 1` from wrapping around, and makes the first tile open
    // even for an empty list. An index past the end gives false.
    return index == 0 || (index < questions.size() && !questions[index - 1].answersSelected.empty());
}

Task<std::vector<WorkoutQuestion>> BuildrSessionInputController::build() {
    // The local shared pointer keeps the repository alive while the coroutine is suspended in the
    // two fetches.
    const std::shared_ptr<IWorkoutRepository> repository = ref().watch(workoutRepositoryProvider);
    const TemplateAttributes attributes = co_await repository->fetchTemplateAttributes();
    const std::vector<Equipment> equipment = co_await repository->fetchEquipment();
    co_return makeWorkoutQuestions(attributes, equipment);
}

std::vector<WorkoutQuestion> BuildrSessionInputController::currentList() const {
    const auto& value = state();
    // A list that is present wins over an error, so the error is rethrown only when there is no
    // list to work on.
    if (const auto* list = value.valueOrNull()) {
        return *list;
    }
    if (value.hasError()) {
        std::rethrow_exception(value.error());
    }
    return {};
}

// Tapping the chosen answer of a single-choice question leaves it with none, which closes the next
// tile; the choices made in later questions stay.
void BuildrSessionInputController::toggleAnswer(const QuestionAnswer& tapped, bool multipleChoice) {
    std::vector<WorkoutQuestion> questions = currentList();
    for (WorkoutQuestion& current : questions) {
        // Answer ids are unique only within a question: length and body area both have an answer
        // 0. The question must match before the answer ids are compared.
        if (current.id != tapped.questionId) {
            continue;
        }
        for (QuestionAnswer& candidate : current.answers) {
            if (candidate.id == tapped.id) {
                candidate.selected = !candidate.selected;
            } else if (!multipleChoice) {
                candidate.selected = false;
            }
        }
        // Must come after the loop over the answers, since it reads the flags just changed.
        current.answersSelected = summary(current.answers);
        current.expanded = false;
    }
    // Without data in the state the change is dropped, so a tap cannot replace a loading or failed
    // state with a list.
    if (state().hasData()) {
        setState(Loadable<std::vector<WorkoutQuestion>>::data(std::move(questions)));
    }
}

QueryParameters BuildrSessionInputController::selected() const {
    QueryParameters chosen;
    for (const WorkoutQuestion& current : currentList()) {
        for (const QuestionAnswer& candidate : current.answers) {
            const char* key = backendKey(candidate.questionId);
            // Lets each key in only once: if several answers of a question are chosen, the first
            // in answer order is sent.
            const bool taken = std::ranges::any_of(
                chosen, [key](const auto& entry) { return key != nullptr && entry.first == key; });
            if (candidate.selected && key != nullptr && !taken) {
                chosen.emplace_back(key, candidate.value);
            }
        }
    }
    return chosen;
}

QueryParameters BuildrSessionInputController::selectedEquipment() const {
    QueryParameters chosen;
    const std::vector<WorkoutQuestion> questions = currentList();
    // Searched by id, so an empty list, as on the first load, ends in an empty result.
    const auto pieces = std::ranges::find(questions, std::int64_t{kEquipment}, &WorkoutQuestion::id);
    if (pieces == questions.end()) {
        return chosen;
    }
    for (const QuestionAnswer& candidate : pieces->answers) {
        if (candidate.selected) {
            const std::string id = std::to_string(candidate.id);
            // The id is in the key as well, so each piece has its own parameter: pieces 3 and 7
            // give "available_equipment[3]" with "3" and "available_equipment[7]" with "7".
            chosen.emplace_back("available_equipment[" + id + "]", id);
        }
    }
    return chosen;
}

}  // namespace kinora
