import QtQuick
import Kinora

// The route "/assessment-confirm-screen": the question, the directions and the answer input of
// one assessment, the Confirm button, and the dialogs that follow the answers: "Switch sides"
// between the sides of a bilateral assessment, "Error" after a failed submission and "Complete"
// after a successful one. The assessment comes with the page (or directly as `initial`).
Item {
    id: root

    property var page: ({})
    /// The record to answer as a handle, instead of the page's value.
    property var initial

    objectName: "assessment-confirm-screen"

    AssessmentConfirmModel {
        id: model
        page: root.page
        initial: root.initial
        onSwitchSidesRequested: switchSides.open()
        onSubmissionFailed: (text) => {
            errorAlert.message = text
            errorAlert.open()
        }
        onSubmissionSucceeded: complete.open()
    }

    AssessmentPageFrame {
        id: frame
        anchors.fill: parent

        header: Rectangle {
            width: Math.min(frame.headerMaxWidth, Math.max(tabText.implicitWidth + 2 * Theme.confirmTabHorizontalPadding, Theme.confirmTabMinWidth))
            height: tabText.implicitHeight + 2 * Theme.confirmTabVerticalPadding
            radius: Theme.smallRadius
            color: Theme.surfaceColor

            SoftShadow {
                radius: parent.radius
            }

            Text {
                id: tabText
                objectName: "assessment-confirm-tab"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                anchors.centerIn: parent
                width: Math.min(implicitWidth, frame.headerMaxWidth - 2 * Theme.confirmTabHorizontalPadding)
                text: model.label
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.allUppercase(Theme.labelSmall)
                color: Theme.assessments
            }
        }

        Column {
            id: texts
            x: Theme.pageMargin
            width: parent.width - 2 * Theme.pageMargin
            spacing: Theme.spacingM

            AssessmentQuestion {
                width: parent.width
                text: model.question
            }

            Text {
                objectName: "assessment-directions"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                width: parent.width
                text: model.directions
                font: Theme.bodyLarge
                color: Theme.bodyColor
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
        }

        AssessmentInput {
            anchors.top: texts.bottom
            anchors.topMargin: Theme.spacingL
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 90
            ready: model.ready
            inputName: model.inputName
            handle: model.assessmentHandle
        }
    }

    PrimaryButton {
        objectName: "confirm-button"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingXL
        label: qsTr("Confirm")
        enabled: model.canConfirm
        loading: model.submitting
        action: function() { model.confirm() }
    }

    AssessmentCompleteDialog {
        id: switchSides
        title: model.label
        heading: qsTr("Switch sides")
        videoUrl: model.videoUrl
        primaryLabel: qsTr("Go ahead")
        primaryAction: function() { switchSides.close() }
        secondaryLabel: qsTr("Go back")
        onSecondaryTapped: {
            model.resetValues()
            switchSides.close()
        }
    }

    AssessmentCompleteDialog {
        id: complete
        title: model.label
        heading: qsTr("Complete")
        videoUrl: model.videoUrl
        primaryLabel: model.primaryLabel
        primaryAction: !model.hasPrimary ? null
            : model.hasNextSubAssessment ? function() { model.primaryAction() }
            : function() {
                complete.close()
                model.primaryAction()
            }
        secondaryLabel: model.secondaryLabel
        onSecondaryTapped: model.secondaryAction()
    }

    AssessmentErrorAlert {
        id: errorAlert
    }
}
