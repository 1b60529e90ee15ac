import QtQuick
import Kinora

// The session builder while its questions load: a bar and two rounded blocks under a shimmer.
// It does not scroll.
SessionBuilderPage {
    objectName: "session-builder-loading"
    Accessible.role: Accessible.StaticText
    Accessible.name: "Loading the session builder"

    Shimmer {
        id: placeholders
        y: 72
        width: parent.width
        height: parent.height - 72

        Item {
            width: parent.width
            height: 90

            ShimmerBox {
                anchors.centerIn: parent
                width: 240
                height: 34
                radius: 8
            }
        }

        Column {
            x: 16
            spacing: 16

            Repeater {
                model: 2

                ShimmerBox {
                    width: placeholders.width - 32 // qmllint disable unqualified
                    height: 140
                    radius: Theme.mediumRadius
                }
            }
        }
    }
}
