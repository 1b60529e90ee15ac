import QtQuick
import Kinora

// Inline components below use this file's ids; qmllint (Qt 6.4) cannot follow ids into them,
// so those lines carry "qmllint disable unqualified".

// The route "/assessments": the list of assessments, its loading view or the error view.
LoadStateView {
    id: root

    property var page: ({})

    objectName: "assessments-list-screen"
    model: AssessmentsListModel {
        id: list
        page: root.page
    }
    // By its URL, so that a list whose answers are in before it shows never compiles it.
    loadingView: Component {
        Loader { source: "AssessmentsLoadingList.qml" }
    }
    dataView: Component {
        AssessmentsList {
            assessments: list.assessments // qmllint disable unqualified
            completedCount: list.completedCount // qmllint disable unqualified
            onAssessmentTapped: (id) => list.openAssessment(id)
        }
    }
}
