import QtQuick
import Kinora

// The page shown until the host has given an API key and a user id.
Rectangle {
    objectName: "error-empty-keys"
    color: Theme.surfaceColor

    Text {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * Theme.spacingL)
        text: qsTr("apiKey & userId params are required")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font: Theme.bodyMedium
        color: Theme.bodyColor
    }
}
