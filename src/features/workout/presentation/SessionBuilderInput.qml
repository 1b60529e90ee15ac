import QtQuick
import QtQuick.Layouts
import Kinora

// The session builder's form: back and close buttons, the title, the four questions as
// expandable tiles (one open at a time; a tile opens only once the question before it is
// answered), and "BUILD SESSION" below, enabled once enough answers are chosen.
SessionBuilderPage {
    id: root

    property BuildrSessionInputModel viewModel
    // Part of the tile list's identity: a new session starts with every tile closed.
    property int counter: 0

    objectName: "session-builder-input"

    Loader {
        id: tiles
        anchors.top: parent.top
        anchors.bottom: bottomBar.top
        width: parent.width
        sourceComponent: tileList
    }

    WorkoutBottomButton {
        id: bottomBar
        objectName: "build-session"
        anchors.bottom: parent.bottom
        width: parent.width
        label: "BUILD SESSION"
        buttonEnabled: root.viewModel.valid
        onActivated: {
            root.counter += 1
            tiles.sourceComponent = null
            tiles.sourceComponent = tileList
            root.viewModel.buildSession()
        }
    }

    Component {
        id: tileList

        ExpandedTileList {
            id: list
            objectName: "list-questions-" + root.counter
            count: root.viewModel.questions.length
            maxOpen: 1
            bottomMargin: 24
            boundsBehavior: Flickable.DragAndOvershootBounds

            header: Column {
                width: list.width
                topPadding: 36
                bottomPadding: 24
                spacing: 24

                Item {
                    x: 24
                    width: parent.width - 48
                    height: 48

                    CustomBackButton {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    CustomCloseButton {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }

                ShadowedTitle {
                    objectName: "session-builder-title"
                    width: parent.width
                    text: "Session Builder"
                    font: Theme.headlineLarge
                    color: Theme.sessionBuilder
                }
            }

            tile: QuestionTile {
                questions: root.viewModel.questions
                onAnswerTapped: (questionIndex, answerIndex) => root.viewModel.toggleAnswer(questionIndex, answerIndex)
            }
        }
    }
}
