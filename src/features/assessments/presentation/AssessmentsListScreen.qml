import QtQuick
import Kinora

// The route "/assessments": the list of assessments, its loading view or the error view.
Item {
    id: root

    property var page

    objectName: "assessments-list-screen"

    AssessmentsListModel {
        id: model
    }

    Loader {
        anchors.fill: parent
        sourceComponent: model.status === AssessmentsListModel.Data ? listView
            : model.status === AssessmentsListModel.Error ? errorView : loadingView
    }

    Component {
        id: listView
        AssessmentsList {
            assessments: model.assessments
            completedCount: model.completedCount
            onAssessmentTapped: (id) => model.openAssessment(id)
        }
    }

    Component {
        id: loadingView
        AssessmentsLoadingList {}
    }

    Component {
        id: errorView
        ErrorScreen {
            error: model.errorText
        }
    }
}
