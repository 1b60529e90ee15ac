import QtQuick
import Kinora

// The panel shown instead of a video that cannot be played: it fills the space it is given, less
// a margin of 16.
Item {
    id: root

    objectName: "empty-video"
    implicitWidth: 343
    implicitHeight: 343

    Accessible.role: Accessible.StaticText
    Accessible.name: message.text

    Rectangle {
        objectName: "empty-video-panel"
        anchors.fill: parent
        anchors.margins: Theme.spacingL
        radius: Theme.smallRadius
        color: Theme.tint(Theme.kinoraBeige, 0.5)

        Image {
            objectName: "empty-video-picture"
            anchors.centerIn: parent
            width: parent.width
            height: 85
            source: "qrc:/assets/empty_video.svg"
            sourceSize.height: Math.ceil(height)
            fillMode: Image.PreserveAspectFit
        }

        Text {
            id: message
            objectName: "empty-video-text"
            anchors.centerIn: parent
            width: parent.width - 16
            text: qsTr("No video found for this exercise")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font: Theme.titleSmall
            color: Theme.textColor
        }
    }
}
