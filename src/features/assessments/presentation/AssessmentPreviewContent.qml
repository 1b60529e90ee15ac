import QtQuick
import QtQuick.Layouts
import Kinora

// The preview of a loaded assessment: its name, its video, its instructions and the button that
// leads to the answer.
AssessmentPageFrame {
    id: root

    property var assessment: ({})

    signal inputScore()

    objectName: "assessment-preview-content"

    header: RoundedContainer {
        width: Math.max(titleColumn.implicitWidth + 48, 180)
        height: titleColumn.implicitHeight + 24

        Column {
            id: titleColumn
            anchors.centerIn: parent
            spacing: 2

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "ASSESSMENT"
                font: Theme.labelSmall
                color: Theme.assessments
            }

            Text {
                objectName: "assessment-preview-label"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.assessment.label || ""
                font: Theme.headlineMedium
                color: Theme.textColor
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        CachedVideoPlayerView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(implicitHeight, root.height * 0.3)
            url: root.assessment.assessmentVideo || ""
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            clip: true
            contentHeight: instructions.height
            boundsBehavior: Flickable.StopAtBounds

            InstructionsList {
                id: instructions
                width: parent.width
                texts: root.assessment.cues || []
                color: Theme.assessments
            }
        }

        PrimaryButton {
            objectName: "input-score-button"
            Layout.alignment: Qt.AlignHCenter
            label: "Input score"
            action: function() { root.inputScore() }
        }

        PoweredByBottom {
            Layout.fillWidth: true
            color: "white"
            shadow: false
        }
    }
}
