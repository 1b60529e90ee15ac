import QtQuick
import Kinora

// Inline components below use this file's ids; qmllint (Qt 6.4) cannot follow ids into them,
// so those lines carry "qmllint disable unqualified".

// The route "/prescriptions": the prescribed exercises by body segment, their loading view or the
// error view. A tap on a tile opens the player above this screen.
LoadStateView {
    id: root

    property var page: ({})

    objectName: "prescription-categories-screen"
    model: PrescriptionCategoriesModel {
        id: categories
        page: root.page
    }
    loadingView: Component {
        PrescriptionCategoriesLoading {}
    }
    dataView: Component {
        PrescriptioCategoriesList {
            segments: categories.segments // qmllint disable unqualified
            barCastsShadow: categories.barCastsShadow // qmllint disable unqualified
            onExerciseTapped: (bodySegmentId, exerciseId) => categories.openExercise(bodySegmentId, exerciseId) // qmllint disable unqualified
        }
    }
}
