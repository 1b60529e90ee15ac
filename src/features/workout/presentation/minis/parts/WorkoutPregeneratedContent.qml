import QtQuick
import Kinora

// The loaded ready-made workouts under the title "Your Sessions": the empty text, the grid of
// every workout (no host category), or the recommended workouts followed by the category rows.
// Each body is one scrolling view over list models, so only the rows in view exist.
WorkoutPregeneratedFrame {
    id: root

    required property int shownBody
    required property RecordListModel recommended
    required property RecordListModel categories
    required property RecordListModel workouts

    /// A workout was tapped: its template id.
    signal workoutOpened(real templateId)

    objectName: "workout-pregenerated-content"

    Loader {
        objectName: "workout-pregenerated-body"
        anchors.fill: parent
        anchors.topMargin: root.bodyTop
        clip: true
        sourceComponent: root.shownBody === WorkoutPregeneratedModel.Grid ? gridBody
            : root.shownBody === WorkoutPregeneratedModel.Sections ? sectionsBody : emptyBody
    }

    Component {
        id: title
        ShadowedTitle {
            objectName: "workout-pregenerated-title"
            text: qsTr("Your Sessions")
            font: Theme.headlineLarge
            color: Theme.legible(Theme.sessionBuilder, Theme.sheetColor, true)
        }
    }

    Component {
        id: emptyBody
        Flickable {
            objectName: "workout-pregenerated-empty-view"
            contentHeight: height + 1  // scrollable even when short
            boundsBehavior: Flickable.DragAndOvershootBounds

            Column {
                width: parent.width
                topPadding: Theme.spacingM
                spacing: 120

                Loader {
                    width: parent.width
                    sourceComponent: title // qmllint disable unqualified
                }

                Text {
                    objectName: "workout-pregenerated-empty"
                    width: parent.width
                    text: qsTr("You don’t have any sessions yet!")
                    font: Theme.titleLarge
                    color: Theme.headingColor
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }

    // Every workout, two to a row.
    Component {
        id: gridBody
        GridView {
            id: grid
            objectName: "workouts-section"

            FontMetrics {
                id: nameMetrics
                font: Theme.bodyMedium
            }
            leftMargin: Theme.spacingL
            rightMargin: Theme.spacingL
            bottomMargin: Theme.spacingXL
            cellWidth: Math.floor((width - 2 * Theme.spacingL) / 2)
            // Room under the picture for a name of two lines, at any text style.
            cellHeight: cellWidth + Math.max(Theme.workoutNameArea, Theme.spacingS + 2 * nameMetrics.height + Theme.spacingS)
            boundsBehavior: Flickable.DragAndOvershootBounds
            model: root.workouts // qmllint disable unqualified
            reuseItems: true
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Your Sessions")

            header: Item {
                width: grid.width - 2 * Theme.spacingL // qmllint disable unqualified
                height: heading.height + Theme.spacingM + Theme.spacingXL
                Loader {
                    id: heading
                    y: Theme.spacingM
                    width: parent.width
                    sourceComponent: title // qmllint disable unqualified
                }
            }

            delegate: WorkoutItem {
                required property real rowKey
                required property string name
                required property string linkToImage

                width: grid.cellWidth // qmllint disable unqualified
                height: grid.cellHeight // qmllint disable unqualified
                workoutName: name
                imageUrl: linkToImage
                onOpened: root.workoutOpened(rowKey) // qmllint disable unqualified
            }
        }
    }

    // The recommended workouts one under the other, then a row per category.
    Component {
        id: sectionsBody
        ListView {
            id: list
            objectName: "recommended-workouts-section"
            spacing: Theme.spacingM
            bottomMargin: Theme.spacingXL
            boundsBehavior: Flickable.DragAndOvershootBounds
            model: root.recommended // qmllint disable unqualified
            reuseItems: true
            Accessible.role: Accessible.List
            Accessible.name: qsTr("recommended for you")

            // The header settles its height (title font, shadow) after the list has placed its
            // rows, which would leave the list scrolled past its title; until the user moves the
            // list, keep it at the top.
            property bool moved: false
            onMovementStarted: moved = true

            header: Column {
                width: list.width // qmllint disable unqualified
                onHeightChanged: {
                    if (!list.moved) // qmllint disable unqualified
                        Qt.callLater(list.positionViewAtBeginning) // qmllint disable unqualified
                }
                topPadding: Theme.spacingM
                bottomPadding: Theme.spacingM
                spacing: Theme.spacingM

                Loader {
                    width: parent.width
                    sourceComponent: title // qmllint disable unqualified
                }

                SectionHeading {
                    objectName: "recommended-heading"
                    heading: qsTr("recommended for you")
                }
            }

            delegate: WorkoutRecommendedItem {
                required property real rowKey
                required property string name
                required property string linkToImage
                required property real duration
                required property string description

                x: Theme.spacingL
                width: list.width - 2 * Theme.spacingL // qmllint disable unqualified
                workoutName: name
                imageUrl: linkToImage
                minutes: duration
                summary: description
                onOpened: root.workoutOpened(rowKey) // qmllint disable unqualified
            }

            footer: WorkoutCategoriesSection {
                width: list.width // qmllint disable unqualified
                categories: root.categories // qmllint disable unqualified
                onOpened: (templateId) => root.workoutOpened(templateId) // qmllint disable unqualified
            }
        }
    }
}
