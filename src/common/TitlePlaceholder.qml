import QtQuick
import Kinora

// Loading placeholder of a title: a long bar over a short one.
Item {
    objectName: "title-placeholder"
    implicitWidth: parent ? parent.width : 232
    implicitHeight: 24 + Theme.spacingS + Theme.spacingM

    Column {
        x: Theme.spacingL
        spacing: Theme.spacingS
        ShimmerBox { width: 200; height: 24 }
        ShimmerBox { width: 100; height: 12 }
    }
}
