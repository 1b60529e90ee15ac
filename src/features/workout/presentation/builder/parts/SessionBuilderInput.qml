import QtQuick
import Kinora

// Inline components below use this file's ids; qmllint (Qt 6.4) cannot follow ids into them,
// so those lines carry "qmllint disable unqualified".

// The session builder's form: back and close buttons, the title, the four questions as
// expandable tiles (one open at a time; a tile opens only once the question before it is
// answered), and "BUILD SESSION" below, enabled once enough answers are chosen. An opened tile
// and, after an answer, the next question scroll into view, so neither stays hidden under the
// bottom bar.
SessionBuilderFrame {
    id: root

    /// The questions as their tiles show them, each with `enabled`.
    required property var questions
    required property bool valid
    // Part of the tile list's identity: a new session starts with every tile closed.
    property int counter: 0

    signal answerToggled(int questionIndex, int answerIndex)
    signal buildRequested()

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
        label: qsTr("Build session")
        buttonEnabled: root.valid
        onActivated: {
            root.counter += 1
            tiles.sourceComponent = null
            tiles.sourceComponent = tileList
            root.buildRequested()
        }
    }

    Component {
        id: tileList

        ExpandedTileList {
            id: list

            // Brings tile `index` wholly into view (its top first when it is taller than the
            // view), once its opening animation has set its height.
            function reveal(index) {
                startKeeper.scrolled = true
                revealTimer.index = index
                revealTimer.restart()
            }

            objectName: "list-questions-" + root.counter // qmllint disable unqualified
            count: root.questions.length // qmllint disable unqualified
            maxOpen: 1
            bottomMargin: Theme.spacingXL
            boundsBehavior: Flickable.DragAndOvershootBounds

            StartKeeper {
                id: startKeeper
                view: list
            }

            Timer {
                id: revealTimer
                property int index: -1
                interval: 250
                onTriggered: {
                    const from = list.contentY
                    list.positionViewAtIndex(index, ListView.Contain)
                    const to = list.contentY
                    if (to === from)
                        return
                    list.contentY = from
                    scrollAnimation.to = to
                    scrollAnimation.restart()
                }
            }

            NumberAnimation {
                id: scrollAnimation
                target: list
                property: "contentY"
                duration: 250
                easing.type: Easing.OutCubic
            }

            header: Column {
                width: list.width // qmllint disable unqualified
                topPadding: root.topRowY // qmllint disable unqualified
                bottomPadding: Theme.spacingXL
                spacing: Theme.spacingXL

                SessionBuilderTopRow {}

                ShadowedTitle {
                    objectName: "session-builder-title"
                    width: parent.width
                    text: qsTr("Session Builder")
                    font: Theme.headlineLarge
                    color: Theme.legible(Theme.sessionBuilder, Theme.sheetColor, true)
                }
            }

            tile: QuestionTile {
                questions: root.questions // qmllint disable unqualified
                onAnswerTapped: (questionIndex, answerIndex) => {
                    root.answerToggled(questionIndex, answerIndex) // qmllint disable unqualified
                    // The next question comes into view, clear of the bottom bar.
                    if (questionIndex + 1 < list.count) // qmllint disable unqualified
                        list.reveal(questionIndex + 1) // qmllint disable unqualified
                }
                onExpandedChanged: {
                    if (expanded)
                        list.reveal(index) // qmllint disable unqualified
                }
            }
        }
    }
}
