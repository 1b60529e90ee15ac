import QtQuick
import QtMultimedia
import Kinora

// The video of one URL, centred in a box 375 high: a spinner until its player is ready, then the
// video scaled to fit at its own aspect ratio, or EmptyVideo when it cannot be played. Every view
// of a URL shows the same player (looping, muted); the player is released with the last view.
Item {
    id: root

    property string url
    /// The corner radius of the shown video, for a view inside a rounded frame.
    property real radius: 0
    /// What lies around the video: its rounded corners show this colour.
    property color cornerColor: Theme.surfaceColor
    /// What a screen reader calls the video ("Video of Toe Touch"); without it the view is not read.
    property string accessibleName
    readonly property int status: player.loadState
    /// The video's width over its height once its player knows it, else 0.
    readonly property real aspectRatio: player.loadState === LoadState.Data ? player.aspectRatio : 0

    objectName: "cached-video-player-view"
    implicitWidth: 375
    implicitHeight: 375

    Accessible.role: Accessible.Animation
    Accessible.name: accessibleName
    Accessible.ignored: accessibleName === ""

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
        visible: player.loadState === LoadState.Data

        VideoOutput {
            id: output
            objectName: "cached-video-player-output"
            anchors.fill: parent
            fillMode: VideoOutput.Stretch
        }

        // A video output cannot be clipped to a rounded shape without a layer and a shader, which
        // the software renderer lacks: a band in the surrounding colour covers the corners
        // instead. Its inner edge is the rounded outline; half the radius of overlap covers the
        // corner's square tip.
        Rectangle {
            readonly property real band: Math.ceil(root.radius / 2)

            visible: root.radius > 0
            x: -band
            y: -band
            width: parent.width + 2 * band
            height: parent.height + 2 * band
            radius: root.radius + band
            color: "transparent"
            border.width: band
            border.color: root.cornerColor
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
