import QtQuick
import Kinora

// Loading placeholder of a list row: a thumbnail and two bars.
Item {
    objectName: "list-tile-content-placeholder"
    implicitWidth: parent ? parent.width : 360
    implicitHeight: Theme.placeholderListRow + Theme.spacingM

    Row {
        x: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        height: Theme.placeholderListRow
        spacing: Theme.spacingM

        ShimmerBox {
            anchors.verticalCenter: parent.verticalCenter
            width: 110
            height: 70
            radius: Theme.smallRadius
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingS
            ShimmerBox { width: 100; height: 15 }
            ShimmerBox { width: 200; height: 10 }
        }
    }
}
