import QtQuick
import Kinora

// The placeholder of a missing picture. Its text takes the title-small style where the box has
// room for it and shrinks to fit a small box (a thumbnail of 60), so it is never cut.
Rectangle {
    id: root

    objectName: "empty-image"
    radius: Theme.smallRadius
    color: Theme.tint(Theme.kinoraBeige, 0.5)

    Image {
        anchors.fill: parent
        anchors.margins: Theme.spacingS
        source: "qrc:/assets/empty_video.svg"
        sourceSize.width: Math.ceil(width)
        sourceSize.height: Math.ceil(height)
        fillMode: Image.PreserveAspectFit
    }

    Text {
        objectName: "empty-image-text"
        anchors.fill: parent
        anchors.margins: Theme.spacingS
        text: qsTr("No image found for this exercise.")
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 5
        font: Theme.titleSmall
        color: Theme.textColor
    }
}
