import QtQuick
import Kinora

// Loading placeholder of a title: a long bar over a short one, 16 units in from each side of the
// width it is given (the page's, unless set).
Item {
    objectName: "title-placeholder"
    implicitWidth: parent ? parent.width : 232
    implicitHeight: Theme.placeholderTitleBar + Theme.spacingS + Theme.spacingM

    Column {
        x: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingS
        ShimmerBox { objectName: "title-placeholder-bar"; width: 200; height: Theme.placeholderTitleBar }
        ShimmerBox { width: 100; height: 12 }
    }
}
