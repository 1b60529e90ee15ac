#pragma once

#include <string_view>

namespace kinora {

/// The answer input that shows an assessment of `assessmentType`, compared exactly (letter case
/// included): "AssessmentTypeDropDown", "AssessmentTypeSlider", "AssessmentTypeMultipleChoice"
/// or "AssessmentTypeDiscreteSlider"; "" for any other type, which no input answers.
constexpr std::string_view _getAssessmentByType(std::string_view assessmentType) {
    if (assessmentType == "Drop-down") {
        return "AssessmentTypeDropDown";
    }
    if (assessmentType == "Video-Slider") {
        return "AssessmentTypeSlider";
    }
    if (assessmentType == "Multiple Choice") {
        return "AssessmentTypeMultipleChoice";
    }
    if (assessmentType == "Discrete slider") {
        return "AssessmentTypeDiscreteSlider";
    }
    return "";
}

}  // namespace kinora
