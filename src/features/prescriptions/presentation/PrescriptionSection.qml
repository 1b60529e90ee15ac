pragma ComponentBehavior: Bound

import QtQuick
import Kinora

// One body segment of the prescriptions list: its label in upper case and a row of its exercise
// tiles that scrolls sideways.
Column {
    id: root

    required property string label
    /// The segment's exercises, each a map of its fields.
    required property var prescribedExecises

    signal exerciseTapped(real exerciseId)

    objectName: "prescription-section"
    spacing: Theme.spacingM

    Text {
        objectName: "prescription-section-label"
        x: Theme.spacingXL
        width: parent.width - 2 * Theme.spacingXL
        text: root.label
        font: Theme.allUppercase(Theme.labelSmall)
        color: Theme.textColor
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    ListView {
        objectName: "prescription-section-row"
        width: parent.width
        // As tall as its tallest tile with its name, at least the row's height at the default styles.
        height: Math.max(Theme.exerciseRowHeight, contentItem.childrenRect.height)
        orientation: ListView.Horizontal
        leftMargin: Theme.spacingXL - Theme.exerciseTileShadowRoom
        rightMargin: Theme.spacingXL - Theme.exerciseTileShadowRoom
        boundsBehavior: Flickable.StopAtBounds
        model: root.prescribedExecises

        delegate: ExerciseItem {
            required property var modelData

            currentPrescribedExecise: modelData
            onTapped: root.exerciseTapped(modelData.id)
        }
    }
}
