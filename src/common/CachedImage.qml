import QtQuick
import Kinora

// A network picture through the shared file cache, in a box of the given size, with the box's
// corner `radius`: a spinner while it loads (once that takes longer than 150 ms), an error mark if
// it fails, the empty-image placeholder without a URL.
Item {
    id: root

    property string url
    property int fillMode: Image.PreserveAspectFit
    /// The corner radius of the frame the picture fills; square without one.
    property real radius: 0
    /// What a screen reader calls the picture; without it the picture is not read.
    property string accessibleName
    // Set once a picture has been loading for a while; only then does the spinner show.
    property bool slowLoading: false

    objectName: "cached-image"
    implicitWidth: 100
    implicitHeight: 100

    Accessible.role: Accessible.Graphic
    Accessible.name: accessibleName
    Accessible.ignored: accessibleName === ""

    // The placeholder and the error mark are built only when they show: a list of pictures
    // does not lay out a hidden text and picture per row. The placeholder loads by its URL, so it
    // is compiled only when a picture is missing, not with every screen that shows one.
    Loader {
        anchors.fill: parent
        active: root.url === ""
        source: "EmptyImage.qml"
    }

    RoundedPicture {
        id: picture
        objectName: "cached-image-picture"
        anchors.fill: parent
        visible: root.url !== ""
        autoTransform: true
        fillMode: root.fillMode
        radius: root.radius
        url: root.url
        onStatusChanged: if (status !== Image.Loading) root.slowLoading = false
    }

    // A picture from the cache is there within milliseconds: the spinner shows only when loading
    // takes longer, and is built only then (by URL, so that the shapes it draws with are loaded
    // with the first slow picture, not with every screen that shows one).
    Timer {
        interval: 150
        running: picture.status === Image.Loading
        onTriggered: root.slowLoading = true
    }

    Loader {
        objectName: "cached-image-spinner"
        anchors.centerIn: parent
        active: root.slowLoading
        source: "Spinner.qml"
        onLoaded: item.color = Qt.binding(() => Theme.primary)
    }

    Loader {
        anchors.centerIn: parent
        active: root.url !== "" && picture.status === Image.Error
        sourceComponent: Rectangle {
            objectName: "cached-image-error"
            width: 24
            height: 24
            radius: 12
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
}
