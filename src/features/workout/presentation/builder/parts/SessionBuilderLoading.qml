pragma ComponentBehavior: Bound

import QtQuick
import Kinora

// The session builder while its questions load: its top row (back and close, so the user can
// leave before the form arrives), then a bar where the title will be and two rounded blocks under
// a shimmer. It does not scroll.
SessionBuilderFrame {
    id: root

    objectName: "session-builder-loading"
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading the session builder")

    SessionBuilderTopRow {
        y: root.topRowY
    }

    Shimmer {
        id: placeholders
        y: root.titleY
        width: parent.width
        height: parent.height - y

        Item {
            width: parent.width
            height: Theme.builderTitlePlaceholderSize.height + Theme.spacingXL

            ShimmerBox {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.builderTitlePlaceholderSize.width
                height: Theme.builderTitlePlaceholderSize.height
                radius: 8
            }
        }

        Column {
            x: Theme.spacingL
            spacing: 16

            Repeater {
                model: 2

                ShimmerBox {
                    width: placeholders.width - 2 * Theme.spacingL
                    height: 140
                    radius: Theme.mediumRadius
                }
            }
        }
    }
}
