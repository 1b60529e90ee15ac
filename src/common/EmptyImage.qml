import QtQuick
import Kinora

// The placeholder of a missing picture.
Rectangle {
    objectName: "empty-image"
    radius: Theme.smallRadius
    color: Qt.rgba(Theme.kinoraBeige.r, Theme.kinoraBeige.g, Theme.kinoraBeige.b, 0.5)

    Image {
        anchors.fill: parent
        anchors.margins: Theme.spacingS
        source: "qrc:/assets/empty_video.svg"
        sourceSize.width: Math.ceil(width)
        sourceSize.height: Math.ceil(height)
        fillMode: Image.PreserveAspectFit
    }

    Text {
        anchors.centerIn: parent
        width: parent.width - 16
        text: "No image found for this exercise."
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font: Theme.titleSmall
        color: Theme.textColor
    }
}
