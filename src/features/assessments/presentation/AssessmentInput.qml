import QtQuick
import Kinora

// The answer input of an assessment, chosen by its type; a type without an input shows
// "Assessment type not defined" (nothing can be chosen then).
Item {
    id: root

    /// The assessment's fields (its type) and its record handle, which the input receives.
    property var assessment: null
    property var handle: null
    readonly property string inputName: assessment ? _getAssessmentByType(assessment.assessmentType) : ""

    // The input of each type, compared exactly, letter case included.
    function _getAssessmentByType(type) {
        switch (type) {
        case "Drop-down":
            return "AssessmentTypeDropDown"
        case "Video-Slider":
            return "AssessmentTypeSlider"
        case "Multiple Choice":
            return "AssessmentTypeMultipleChoice"
        case "Discrete slider":
            return "AssessmentTypeDiscreteSlider"
        default:
            return ""
        }
    }

    function reload() {
        if (assessment && inputName !== "")
            input.setSource("inputs/" + inputName + ".qml", { assessment: handle })
        else
            input.source = ""
    }

    objectName: "assessment-input"
    onInputNameChanged: reload()
    onHandleChanged: reload()

    Text {
        objectName: "assessment-type-not-defined"
        anchors.centerIn: parent
        visible: root.assessment !== null && root.inputName === ""
        text: "Assessment type not defined"
        font: Theme.bodyLarge
        color: Theme.bodyColor
    }

    Loader {
        id: input
        objectName: "assessment-input-loader"
        anchors.fill: parent
    }
}
