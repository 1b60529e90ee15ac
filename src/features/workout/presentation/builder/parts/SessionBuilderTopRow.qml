import QtQuick
import Kinora

// The session builder's top row, on its form and while the form loads: the back button at the
// left and the close button at the right.
Item {
    objectName: "session-builder-top-row"
    x: Theme.spacingXL
    width: parent ? parent.width - 2 * Theme.spacingXL : 0
    height: 48

    CustomBackButton {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
    }

    CustomCloseButton {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
