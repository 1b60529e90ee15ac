import QtQuick
import Kinora

// Loading placeholder of a row of grid cells: a heading bar and three square cells.
Item {
    objectName: "grid-content-placeholder"
    implicitWidth: parent ? parent.width : 500
    implicitHeight: Theme.spacingM + Theme.spacingL + Theme.placeholderGridCell + Theme.spacingXL
    clip: true

    Column {
        x: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingL

        ShimmerBox { width: 180; height: 12 }

        Row {
            height: Theme.placeholderGridCell
            spacing: Theme.spacingS
            Repeater {
                model: 3
                ShimmerBox { width: Theme.placeholderGridCell; height: Theme.placeholderGridCell; radius: Theme.mediumRadius }
            }
        }
    }
}
