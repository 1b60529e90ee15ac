import QtQuick
import Kinora

// Inline components below use this file's ids; qmllint (Qt 6.4) cannot follow ids into them,
// so those lines carry "qmllint disable unqualified".

// The route "/workout": the session builder, its loading view or the error view.
LoadStateView {
    id: root

    property var page: ({})

    objectName: "buildr-session-input"
    model: BuildrSessionInputModel {
        id: builder
        page: root.page
    }
    loadingView: Component {
        SessionBuilderLoading {}
    }
    dataView: Component {
        SessionBuilderInput {
            questions: builder.questions // qmllint disable unqualified
            valid: builder.valid // qmllint disable unqualified
            onAnswerToggled: (questionIndex, answerIndex) => builder.toggleAnswer(questionIndex, answerIndex) // qmllint disable unqualified
            onBuildRequested: builder.buildSession() // qmllint disable unqualified
        }
    }
}
