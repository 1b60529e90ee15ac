import QtQuick
import Kinora

// Loading placeholder of a list row: a thumbnail and two bars.
Item {
    objectName: "list-tile-content-placeholder"
    implicitWidth: parent ? parent.width : 360
    implicitHeight: 108 + 12

    Row {
        x: 16
        width: parent.width - 32
        height: 108
        spacing: 12

        ShimmerBox {
            anchors.verticalCenter: parent.verticalCenter
            width: 110
            height: 70
            radius: Theme.smallRadius
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ShimmerBox { width: 100; height: 15 }
            ShimmerBox { width: 200; height: 10 }
        }
    }
}
