pragma ComponentBehavior: Bound

import QtQuick
import Kinora

// The ready-made workouts while they load: a title bar and a two-column grid of six cells, each
// a block with a short bar under it, under a shimmer; the footer at the bottom.
WorkoutPregeneratedFrame {
    id: root

    objectName: "workout-pregenerated-loading"
    showFooter: true
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading sessions")

    Shimmer {
        id: placeholders
        y: root.bodyTop
        width: parent.width
        height: parent.height - y

        Item {
            width: parent.width
            height: 80

            ShimmerBox {
                anchors.centerIn: parent
                width: 220
                height: 32
                radius: 8
            }
        }

        Grid {
            x: 16
            columns: 2
            columnSpacing: 16
            rowSpacing: 16

            Repeater {
                model: 6

                Column {
                    readonly property real side: (placeholders.width - 48) / 2
                    spacing: 8

                    ShimmerBox {
                        width: parent.side
                        height: parent.side
                        radius: Theme.mediumRadius
                    }

                    ShimmerBox {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.side * 0.6
                        height: 12
                    }
                }
            }
        }
    }
}
