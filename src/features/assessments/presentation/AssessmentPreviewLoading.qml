import QtQuick
import Kinora

// The preview while it loads: a still outline of the content under a shimmer.
AssessmentPageFrame {
    id: root

    objectName: "assessment-preview-loading"
    contentTop: 44

    Shimmer {
        width: parent.width
        height: parent.height

        Item {
            width: parent.width
            height: 80

            ShimmerBox {
                anchors.centerIn: parent
                width: 180
                height: 60
                radius: Theme.mediumRadius
            }
        }

        Item {
            width: parent.width
            height: square.height + 24

            ShimmerBox {
                id: square
                anchors.horizontalCenter: parent.horizontalCenter
                y: 12
                width: Math.min(parent.width - 2 * Theme.pageMargin, root.height * 0.3)
                height: width
                radius: Theme.smallRadius
            }
        }

        Repeater {
            model: 5

            Item {
                width: parent.width
                height: 40

                ShimmerBox {
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    radius: 8
                }

                ShimmerBox {
                    x: 56
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 80
                    height: 12
                }
            }
        }

        Item {
            width: parent.width
            height: 82

            ShimmerBox {
                anchors.centerIn: parent
                width: 300
                height: 50
                radius: 25
            }
        }
    }
}
