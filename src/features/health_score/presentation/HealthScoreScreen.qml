import QtQuick
import Kinora

// The route "/health-score": the score and the body flags, their loading view or the error view.
Item {
    id: root

    property var page

    objectName: "health-score-screen"

    HealthScoreModel {
        id: model
    }

    Loader {
        anchors.fill: parent
        sourceComponent: model.status === HealthScoreModel.Data ? contentView
            : model.status === HealthScoreModel.Error ? errorView : loadingView
    }

    Component {
        id: contentView
        HealthScoreScreenContent {
            score: model.score
            bodyFlags: model.bodyFlags
            totalBodyFlags: model.totalBodyFlags
            onListRequested: (showAll) => model.setList(showAll)
        }
    }

    Component {
        id: loadingView
        HealthScoreScreenLoading {}
    }

    Component {
        id: errorView
        ErrorScreen {
            error: model.errorText
        }
    }
}
