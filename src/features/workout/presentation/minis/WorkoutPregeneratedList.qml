import QtQuick
import Kinora

// Inline components below use this file's ids; qmllint (Qt 6.4) cannot follow ids into them,
// so those lines carry "qmllint disable unqualified".

// The route "/minis": the ready-made workouts, their loading view or the error view.
LoadStateView {
    id: root

    property var page: ({})

    objectName: "workout-pregenerated-list"
    model: WorkoutPregeneratedModel {
        id: minis
        page: root.page
    }
    loadingView: Component {
        WorkoutPregeneratedLoading {}
    }
    dataView: Component {
        WorkoutPregeneratedContent {
            shownBody: minis.content // qmllint disable unqualified
            recommended: minis.recommended // qmllint disable unqualified
            categories: minis.categories // qmllint disable unqualified
            workouts: minis.workouts // qmllint disable unqualified
            onWorkoutOpened: (templateId) => minis.openWorkout(templateId) // qmllint disable unqualified
        }
    }
}
