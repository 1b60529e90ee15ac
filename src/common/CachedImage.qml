import QtQuick
import Kinora

// A network picture through the shared file cache, in a box of the given size: a spinner while
// it loads, an error mark if it fails, the empty-image placeholder without a URL.
Item {
    id: root

    property string url
    property int fillMode: Image.PreserveAspectFit

    objectName: "cached-image"
    implicitWidth: 100
    implicitHeight: 100

    EmptyImage {
        anchors.fill: parent
        visible: root.url === ""
    }

    Image {
        id: picture
        objectName: "cached-image-picture"
        anchors.fill: parent
        visible: root.url !== ""
        asynchronous: true
        fillMode: root.fillMode
        source: root.url === "" ? "" : ImageSources.cached(root.url)
        sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
        sourceSize.height: Math.ceil(height * Screen.devicePixelRatio)
    }

    Spinner {
        anchors.centerIn: parent
        visible: root.url !== "" && picture.status === Image.Loading
        color: Theme.primary
    }

    Rectangle {
        objectName: "cached-image-error"
        anchors.centerIn: parent
        width: 24
        height: 24
        radius: 12
        visible: root.url !== "" && picture.status === Image.Error
        color: Theme.textColor

        Text {
            anchors.centerIn: parent
            text: "!"
            color: Theme.surfaceColor
            font.pixelSize: 16
            font.bold: true
        }
    }
}
