import QtQuick
import QtMultimedia
import Kinora

// The video of one URL, centred in a box 375 high: a spinner until its player is ready, then the
// video scaled to fit at its own aspect ratio, or EmptyVideo when it cannot be played. Every view
// of a URL shows the same player (looping, muted); the player is released with the last view.
Item {
    id: root

    property string url
    /// Fill the whole box, cropping the video, instead of fitting it inside.
    property bool crop: false
    readonly property int status: player.loadState
    /// The video's width over its height once its player knows it, else 0.
    readonly property real aspectRatio: player.loadState === LoadState.Data ? player.aspectRatio : 0

    objectName: "cached-video-player-view"
    implicitWidth: 375
    implicitHeight: 375

    VideoPlayerViewModel {
        id: player
        url: root.url
        videoSink: output.videoSink
    }

    Item {
        id: frame

        readonly property real ratio: player.aspectRatio > 0 ? player.aspectRatio : 1

        objectName: "cached-video-player-video"
        anchors.centerIn: parent
        width: root.crop ? root.width : Math.min(root.width, root.height * ratio)
        height: root.crop ? root.height : width / ratio
        visible: player.loadState === LoadState.Data

        VideoOutput {
            id: output
            anchors.fill: parent
            fillMode: root.crop ? VideoOutput.PreserveAspectCrop : VideoOutput.Stretch
        }
    }

    Spinner {
        objectName: "cached-video-player-spinner"
        anchors.centerIn: parent
        visible: player.loadState === LoadState.Loading
        color: Theme.primary
    }

    Loader {
        objectName: "cached-video-player-empty"
        anchors.fill: parent
        active: player.loadState === LoadState.Error
        sourceComponent: EmptyVideo {}
    }
}
