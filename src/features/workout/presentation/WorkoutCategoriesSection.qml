import QtQuick
import Kinora

// The host's categories one under the other: each name, then its workouts in a row that scrolls
// sideways.
Column {
    id: root

    property var categories: null

    signal opened(var templateId)

    objectName: "workout-categories-section"
    topPadding: 12
    spacing: 12

    Repeater {
        model: root.categories

        Column {
            id: category

            required property string name
            required property var templates

            width: root.width
            spacing: 8

            SectionHeading {
                objectName: "workout-category-name"
                heading: category.name
            }

            ListView {
                id: row
                objectName: "workout-category-row"
                width: parent.width
                height: 198
                orientation: ListView.Horizontal
                leftMargin: 16
                rightMargin: 16
                spacing: 12
                boundsBehavior: Flickable.DragAndOvershootBounds
                model: category.templates
                reuseItems: true
                Accessible.role: Accessible.List
                Accessible.name: category.name

                delegate: WorkoutItem {
                    required property var templateId
                    required property string name
                    required property string linkToImage

                    width: 150
                    height: row.height
                    workoutName: name
                    imageUrl: linkToImage
                    onOpened: root.opened(templateId)
                }
            }
        }
    }
}
