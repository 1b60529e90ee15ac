import QtQuick
import Kinora

// The health score while it loads: the shapes of the title, the score card, the heading and four
// flags under the shimmer.
StackedPageFrame {
    id: root

    objectName: "health-score-loading"
    backgroundColor: Theme.tint(Theme.kinoraNavy, 0.1)
    sheetTop: 100
    showFooter: false

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Loading the health score")

    Shimmer {
        width: parent.width

        // Where the logo stands over the title: the bars start at the left, below the back button.
        Item { width: 1; height: 24 }

        TitlePlaceholder {
            objectName: "health-score-title-placeholder"
        }

        Item { width: 1; height: 24 }

        ShimmerBox {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 275
            height: 245
            radius: Theme.mediumRadius
        }

        Item { width: 1; height: 48 }

        ShimmerBox {
            x: 24
            width: 200
            height: 24
        }

        Item { width: 1; height: 16 }

        Column {
            x: 24
            spacing: Theme.spacingS

            Repeater {
                model: 4
                ShimmerBox {
                    width: 110
                    height: 50
                    radius: Theme.smallRadius
                }
            }
        }
    }
}
