import QtQuick
import Kinora

// The route "/workout": the session builder, its loading view or the error view.
Item {
    id: root

    property var page

    objectName: "buildr-session-input"

    BuildrSessionInputModel {
        id: screenModel
    }

    Loader {
        anchors.fill: parent
        sourceComponent: screenModel.status === BuildrSessionInputModel.Data ? inputView
            : screenModel.status === BuildrSessionInputModel.Error ? errorView : loadingView
    }

    Component {
        id: inputView
        SessionBuilderInput {
            viewModel: screenModel
        }
    }

    Component {
        id: loadingView
        SessionBuilderLoading {}
    }

    Component {
        id: errorView
        ErrorScreen {}
    }
}
