import QtQuick
import Kinora

// Loading placeholder of a row of grid cells: a heading bar and three square cells.
Item {
    objectName: "grid-content-placeholder"
    implicitWidth: parent ? parent.width : 500
    implicitHeight: Theme.spacingM + Theme.spacingL + 150 + Theme.spacingXL
    clip: true

    Column {
        x: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingL

        ShimmerBox { width: 180; height: 12 }

        Row {
            height: 150
            spacing: Theme.spacingS
            Repeater {
                model: 3
                ShimmerBox { width: 150; height: 150; radius: Theme.mediumRadius }
            }
        }
    }
}
