import QtQuick
import Kinora

// Inline components below use this file's ids; qmllint (Qt 6.4) cannot follow ids into them,
// so those lines carry "qmllint disable unqualified".

// The one way a screen that loads shows its state: `loadingView` while its view model loads,
// `dataView` once it has data, and `errorView` when loading failed (by default the shared error
// screen with the model's error text).
//
//     LoadStateView {
//         model: AssessmentsListModel {}
//         loadingView: Component { AssessmentsLoadingList {} }
//         dataView: Component { AssessmentsList { ... } }
//     }
Item {
    id: root

    required property LoadingViewModel model
    property Component loadingView: null
    property Component dataView: null
    property Component errorView: defaultErrorView

    objectName: "load-state-view"

    Accessible.role: Accessible.Pane
    ReaderState.busy: model.loadState === LoadState.Loading

    // Loaded by its URL, so that the error screen (and the imports it alone needs) is compiled
    // only when an error shows, not with every screen that loads.
    Component {
        id: defaultErrorView
        Loader {
            source: "ErrorScreen.qml"
            onLoaded: item.error = Qt.binding(() => root.model.errorText) // qmllint disable unqualified
        }
    }

    // A loading view is built only once its window shows: nobody sees one in a hidden window, and
    // a host that shows its window when the first answers are in then never builds one at all.
    readonly property bool windowShows: Window.visibility !== Window.Hidden

    Loader {
        objectName: "load-state-loader"
        anchors.fill: parent
        sourceComponent: root.model.loadState === LoadState.Data ? root.dataView
            : root.model.loadState === LoadState.Error ? root.errorView
            : root.windowShows ? root.loadingView : null
    }
}
