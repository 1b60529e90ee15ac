import QtQuick
import Kinora

// The route "/minis": the ready-made workouts, their loading view or the error view.
Item {
    id: root

    property var page

    objectName: "workout-pregenerated-list"

    WorkoutPregeneratedModel {
        id: screenModel
    }

    Loader {
        anchors.fill: parent
        sourceComponent: screenModel.status === WorkoutPregeneratedModel.Data ? contentView
            : screenModel.status === WorkoutPregeneratedModel.Error ? errorView : loadingView
    }

    Component {
        id: contentView
        WorkoutPregeneratedContent {
            viewModel: screenModel
        }
    }

    Component {
        id: loadingView
        WorkoutPregeneratedLoading {}
    }

    Component {
        id: errorView
        ErrorScreen {}
    }
}
