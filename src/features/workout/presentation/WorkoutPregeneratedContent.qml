import QtQuick
import Kinora

// The loaded ready-made workouts under the title "Your Sessions": the empty text, the grid of
// every workout (no host category), or the recommended workouts followed by the category rows.
// Each body is one scrolling view over list models, so only the rows in view exist.
StackedPageFrame {
    id: root

    property WorkoutPregeneratedModel viewModel

    objectName: "workout-pregenerated-content"
    backgroundColor: Qt.rgba(Theme.sessionBuilder.r, Theme.sessionBuilder.g, Theme.sessionBuilder.b, 0.1)

    Loader {
        anchors.fill: parent
        sourceComponent: root.viewModel.content === WorkoutPregeneratedModel.Grid ? gridBody
            : root.viewModel.content === WorkoutPregeneratedModel.Sections ? sectionsBody : emptyBody
    }

    Component {
        id: title
        ShadowedTitle {
            objectName: "workout-pregenerated-title"
            text: "Your Sessions"
            font: Theme.headlineLarge
            color: Theme.sessionBuilder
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
                topPadding: 24
                spacing: 120

                Loader {
                    width: parent.width
                    sourceComponent: title
                }

                Text {
                    objectName: "workout-pregenerated-empty"
                    width: parent.width
                    text: "You don’t have any sessions yet!"
                    font: Theme.titleLarge
                    color: Theme.kinoraNavy
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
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
            leftMargin: 16
            rightMargin: 16
            bottomMargin: 24
            cellWidth: Math.floor((width - 32) / 2)
            cellHeight: cellWidth + 48
            boundsBehavior: Flickable.DragAndOvershootBounds
            model: root.viewModel.workouts
            reuseItems: true

            header: Item {
                width: grid.width - 32
                height: heading.height + 48
                Loader {
                    id: heading
                    y: 24
                    width: parent.width
                    sourceComponent: title
                }
            }

            delegate: WorkoutItem {
                required property var templateId
                required property string name
                required property string linkToImage

                width: grid.cellWidth
                height: grid.cellHeight
                workoutName: name
                imageUrl: linkToImage
                onOpened: root.viewModel.openWorkout(templateId)
            }
        }
    }

    // The recommended workouts one under the other, then a row per category.
    Component {
        id: sectionsBody
        ListView {
            id: list
            objectName: "recommended-workouts-section"
            spacing: 12
            bottomMargin: 24
            boundsBehavior: Flickable.DragAndOvershootBounds
            model: root.viewModel.recommended
            reuseItems: true

            header: Column {
                width: list.width
                topPadding: 24
                bottomPadding: 12
                spacing: 24

                Loader {
                    width: parent.width
                    sourceComponent: title
                }

                SectionHeading {
                    objectName: "recommended-heading"
                    heading: "recommended for you"
                }
            }

            delegate: WorkoutRecommendedItem {
                required property var templateId
                required property string name
                required property string linkToImage
                required property var duration
                required property string description

                x: 16
                width: list.width - 32
                workoutName: name
                imageUrl: linkToImage
                minutes: duration
                summary: description
                onOpened: root.viewModel.openWorkout(templateId)
            }

            footer: WorkoutCategoriesSection {
                width: list.width
                categories: root.viewModel.categories
                onOpened: (templateId) => root.viewModel.openWorkout(templateId)
            }
        }
    }
}
