import QtQuick
import Kinora

// Loading placeholder of a row of grid cells: a heading bar and three square cells.
Item {
    objectName: "grid-content-placeholder"
    implicitWidth: parent ? parent.width : 500
    implicitHeight: 12 + 16 + 150 + 24
    clip: true

    Column {
        x: 16
        width: parent.width - 32
        spacing: 16

        ShimmerBox { width: 180; height: 12 }

        Row {
            height: 150
            spacing: 8
            Repeater {
                model: 3
                ShimmerBox { width: 150; height: 150; radius: Theme.mediumRadius }
            }
        }
    }
}
