/*
 * Runs a table of type texts through the lookup that names the input for an assessment, where an
 * empty result means that no input matches.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "features/assessments/presentation/assessment_input_kind.h"

namespace {

TEST(AssessmentInputKind, EachTypeHasItsInputComparedExactly) {
    // The last four rows miss a known type by letter case, a leading blank or being empty, so a
    // lookup that trimmed or folded case would fail.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Drop-down", "AssessmentTypeDropDown"},
        {"Video-Slider", "AssessmentTypeSlider"},
        {"Multiple Choice", "AssessmentTypeMultipleChoice"},
        {"Discrete slider", "AssessmentTypeDiscreteSlider"},
        {"drop-down", ""},
        {"Discrete Slider", ""},
        {" Drop-down", ""},
        {"", ""},
    };
    for (const auto& [type, input] : cases) {
        EXPECT_EQ(kinora::_getAssessmentByType(type), input) << "'" << type << "'";
    }
}

}  // namespace
