import QtQuick
import Kinora

// Inline components below use this file's ids; qmllint (Qt 6.4) cannot follow ids into them,
// so those lines carry "qmllint disable unqualified".

// The route "/health-score": the score and the body flags, their loading view or the error view.
LoadStateView {
    id: root

    property var page: ({})

    objectName: "health-score-screen"
    model: HealthScoreModel {
        id: scores
        page: root.page
    }
    loadingView: Component {
        HealthScoreScreenLoading {}
    }
    dataView: Component {
        HealthScoreScreenContent {
            score: scores.score // qmllint disable unqualified
            bodyFlags: scores.bodyFlags // qmllint disable unqualified
            totalBodyFlags: scores.totalBodyFlags // qmllint disable unqualified
            onListRequested: (showAll) => scores.setList(showAll)
        }
    }
}
