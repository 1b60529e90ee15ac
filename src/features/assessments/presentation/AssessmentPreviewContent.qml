import QtQuick
import QtQuick.Layouts
import Kinora

// The preview of a loaded assessment: its name, its video, its instructions and the button that
// leads to the answer.
AssessmentPageFrame {
    id: root

    required property var assessment

    signal inputScore()

    objectName: "assessment-preview-content"

    // A long name wraps onto a second line (and is then cut short) inside the room the back button
    // leaves.
    header: RoundedContainer {
        objectName: "assessment-preview-title-card"
        width: Math.min(root.headerMaxWidth, Math.max(titleColumn.implicitWidth + 2 * Theme.spacingXL, 180))
        height: titleColumn.implicitHeight + Theme.spacingXL

        Column {
            id: titleColumn
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * Theme.spacingL)
            spacing: 2

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Assessment")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font: Theme.allUppercase(Theme.labelSmall)
                color: Theme.assessments
            }

            Text {
                objectName: "assessment-preview-label"
                width: Math.min(implicitWidth, root.headerMaxWidth - 2 * Theme.spacingL)
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.assessment.label || ""
                font: Theme.headlineMedium
                color: Theme.headingColor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacingL

        CachedVideoPlayerView {
            Layout.fillWidth: true
            // The same full-width video box as on the other screens, smaller only on short ones.
            Layout.preferredHeight: Math.min(implicitHeight, Math.max(root.height * 0.45, 200))
            url: root.assessment.assessmentVideo || ""
            accessibleName: qsTr("Video of %1").arg(root.assessment.label || "")
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Theme.spacingXL
            Layout.rightMargin: Theme.spacingXL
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
            label: qsTr("Input score")
            action: function() { root.inputScore() }
        }

        PoweredByBottom {
            Layout.fillWidth: true
            color: Theme.surfaceColor
            shadow: false
        }
    }
}
