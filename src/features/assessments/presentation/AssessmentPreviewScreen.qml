import QtQuick
import Kinora

// Inline components below use this file's ids; qmllint (Qt 6.4) cannot follow ids into them,
// so those lines carry "qmllint disable unqualified".

// The route "/assessment/:assessmentId": the preview of one assessment, its loading view or the
// error view.
LoadStateView {
    id: root

    property var page: ({})

    objectName: "assessment-preview-screen"
    model: AssessmentPreviewModel {
        id: preview
        page: root.page
    }
    loadingView: Component {
        AssessmentPreviewLoading {}
    }
    dataView: Component {
        AssessmentPreviewContent {
            assessment: preview.assessment // qmllint disable unqualified
            onInputScore: preview.inputScore() // qmllint disable unqualified
        }
    }
}
