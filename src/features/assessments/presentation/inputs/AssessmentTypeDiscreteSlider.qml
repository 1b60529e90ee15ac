import QtQuick
import Kinora

// "Discrete slider": the picture of one possible answer above a slider over all of them. Only
// the end of a drag chooses (a blank answer holding the `value` of the answer under the handle);
// the first picture shows from the start, but nothing is chosen before the first drag. The
// slider returns to the start when the answers are cleared or the first side is confirmed.
Item {
    id: root

    /// The assessment being answered (a record handle).
    property var assessment

    objectName: "assessment-type-discrete-slider"

    AssessmentAnswerModel {
        id: answers
        assessment: root.assessment
        onAnswersCleared: internal.position = 0
    }

    QtObject {
        id: internal

        property real position: 0
        readonly property int count: answers.values.count
        readonly property int shown: Math.max(0, Math.min(count - 1, Math.round(position)))
    }

    Text {
        objectName: "discrete-slider-empty"
        anchors.centerIn: parent
        visible: internal.count === 0
        text: qsTr("Empty Values")
        font: Theme.bodyLarge
        color: Theme.bodyColor
    }

    Item {
        anchors.fill: parent
        visible: internal.count > 0

        CachedImage {
            objectName: "discrete-slider-image"
            x: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            anchors.top: parent.top
            anchors.bottom: slider.top
            anchors.bottomMargin: Theme.spacingL
            url: answers.images[internal.shown] || ""
        }

        CustomSlider {
            id: slider
            x: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacingS
            label: qsTr("Answer")
            maximum: Math.max(0, internal.count - 1)
            values: [internal.position]
            onDragCompleted: (values) => {
                internal.position = values[0]
                answers.chooseBlank(answers.values.get(internal.shown).value)
            }
        }
    }
}
