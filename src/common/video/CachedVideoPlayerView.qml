import QtQuick
import QtMultimedia
import Kinora

// The video of one URL, centred in a box 375 high: a spinner until its player is ready, then the
// video scaled to fit at its own aspect ratio, or EmptyVideo when it cannot be played. Every view
// of a URL shows the same player (looping, muted); the player is released with the last view.
Item {
    id: root

    property string url
    readonly property int status: player.status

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
        width: Math.min(root.width, root.height * ratio)
        height: width / ratio
        visible: player.status === VideoPlayerViewModel.Ready

        VideoOutput {
            id: output
            anchors.fill: parent
            fillMode: VideoOutput.Stretch
        }
    }

    Spinner {
        objectName: "cached-video-player-spinner"
        anchors.centerIn: parent
        visible: player.status === VideoPlayerViewModel.Loading
        color: Theme.primary
    }

    Loader {
        objectName: "cached-video-player-empty"
        anchors.fill: parent
        active: player.status === VideoPlayerViewModel.Error
        sourceComponent: EmptyVideo {}
    }
}
