import QtQuick
import Kinora

// An exercise's looping, muted video in a white rounded box; `square` keeps the box as high as
// it is wide. The video fills the box inside an even frame.
Rectangle {
    id: root

    property string url
    property bool square: true

    objectName: "exercise-video-box"
    implicitWidth: 343
    implicitHeight: square ? width : 375
    radius: Theme.mediumRadius
    color: Theme.surfaceColor

    Accessible.role: Accessible.Animation
    Accessible.name: "Exercise video"

    CachedVideoPlayerView {
        anchors.fill: parent
        anchors.margins: Theme.spacingS
        clip: true
        crop: root.square
        url: root.url
    }
}
