#pragma once

// The session builder's questions and answers. The module builds them itself; they are written
// to JSON but never read from it.

#include <cstdint>
#include <string>
#include <vector>

#include "core/record/record.h"

namespace kinora {

/// One possible answer of a session builder question.
struct QuestionAnswer {
    /// Index in the attribute list, or the equipment's id for the equipment question.
    std::int64_t id = 0;
    std::int64_t questionId = 0;
    std::string description{};
    /// What is sent to the backend when the answer is chosen.
    std::string value{};
    bool selected = false;

    KINORA_RECORD(QuestionAnswer,
                  (id, "id"),
                  (questionId, "question_id"),
                  (description, "description"),
                  (value, "value"),
                  (selected, "selected"))
};

/// One session builder question: 0 length, 1 equipment, 2 body area, 3 focus.
struct WorkoutQuestion {
    std::int64_t id = 0;
    std::string question{};
    std::vector<QuestionAnswer> answers{};
    bool expanded = false;
    bool multipleChoice = false;
    /// The tile's title: "Time", "Equipment", "Body Area" or "Focus".
    std::string type{};
    /// Asset path of the question's icon.
    std::string icon{};
    /// The chosen answers' descriptions in answer order, one per line.
    std::string answersSelected{};

    KINORA_RECORD(WorkoutQuestion,
                  (id, "id"),
                  (question, "question"),
                  (answers, "answers"),
                  (expanded, "expanded"),
                  (multipleChoice, "multiple_choice"),
                  (type, "type"),
                  (icon, "icon"),
                  (answersSelected, "answers_selected"))
};

}  // namespace kinora
