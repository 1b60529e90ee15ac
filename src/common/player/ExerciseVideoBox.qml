import QtQuick
import Kinora

// An exercise's looping, muted video in a white rounded frame with an even inset, its corners
// rounded to match the frame's. `square` keeps the frame as high as it is wide, the whole video
// fitted inside it (the lead-in views); otherwise the frame fits the video at its own aspect
// ratio within the width given and `maxHeight`, centred. On a white `background` the frame cannot
// be told from what lies around it and is not drawn: every video frame redraws the window, and a
// software rasteriser would blend the frame's whole area each time for nothing.
Item {
    id: root

    property string url
    /// The exercise shown, which names the video to a screen reader.
    property string exerciseName
    property bool square: true
    property real maxHeight: 375
    /// The colour around the box; transparent when unknown.
    property color background: "transparent"
    readonly property real inset: Theme.spacingS
    readonly property real ratio: video.aspectRatio > 0 ? video.aspectRatio : 1
    readonly property real videoWidth: square
        ? Math.max(0, width - 2 * inset)
        : Math.max(0, Math.min(width - 2 * inset, (maxHeight - 2 * inset) * ratio))
    readonly property real videoHeight: square ? videoWidth : videoWidth / ratio

    objectName: "exercise-video-box"
    implicitWidth: 343
    implicitHeight: frame.height

    Accessible.role: Accessible.Animation
    Accessible.name: exerciseName !== "" ? qsTr("Video of %1").arg(exerciseName) : qsTr("Exercise video")

    Rectangle {
        id: frame
        objectName: "exercise-video-frame"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.videoWidth + 2 * root.inset
        height: root.videoHeight + 2 * root.inset
        radius: Theme.mediumRadius
        color: Qt.colorEqual(root.background, Theme.surfaceColor) ? "transparent" : Theme.surfaceColor

        CachedVideoPlayerView {
            id: video
            anchors.fill: parent
            anchors.margins: root.inset
            radius: frame.radius - root.inset
            cornerColor: Theme.surfaceColor
            url: root.url
        }
    }
}
