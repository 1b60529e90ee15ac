pragma ComponentBehavior: Bound

import QtQuick
import Kinora

// The host's categories one under the other: each name, then its workouts in a row that scrolls
// sideways.
Column {
    id: root

    property RecordListModel categories: null

    signal opened(real templateId)

    objectName: "workout-categories-section"
    topPadding: Theme.spacingM
    spacing: Theme.spacingM

    Repeater {
        model: root.categories

        Column {
            id: category

            required property string name
            required property var workoutTemplates

            width: root.width
            spacing: Theme.spacingS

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
                leftMargin: Theme.spacingL
                rightMargin: Theme.spacingL
                spacing: Theme.spacingM
                boundsBehavior: Flickable.DragAndOvershootBounds
                model: category.workoutTemplates
                reuseItems: true
                Accessible.role: Accessible.List
                Accessible.name: category.name

                delegate: WorkoutItem {
                    required property var modelData

                    width: 150
                    height: row.height
                    workoutName: modelData.name
                    imageUrl: modelData.linkToImage
                    onOpened: root.opened(modelData.id)
                }
            }
        }
    }
}
