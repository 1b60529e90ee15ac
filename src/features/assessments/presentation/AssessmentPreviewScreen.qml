import QtQuick
import Kinora

// The route "/assessment/:assessmentId": the preview of one assessment, its loading view or the
// error view.
Item {
    id: root

    property var page

    objectName: "assessment-preview-screen"

    AssessmentPreviewModel {
        id: model
        assessmentId: root.page && root.page.parameters ? root.page.parameters.assessmentId || "" : ""
    }

    Loader {
        anchors.fill: parent
        sourceComponent: model.status === AssessmentPreviewModel.Data ? contentView
            : model.status === AssessmentPreviewModel.Error ? errorView : loadingView
    }

    Component {
        id: contentView
        AssessmentPreviewContent {
            assessment: model.assessment
            onInputScore: model.inputScore()
        }
    }

    Component {
        id: loadingView
        AssessmentPreviewLoading {}
    }

    Component {
        id: errorView
        ErrorScreen {
            error: model.errorText
        }
    }
}
