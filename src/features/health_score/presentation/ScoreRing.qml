import QtQuick
import QtQuick.Shapes
import Kinora

// The score as a ring: a full track and, over it, an arc filled to `progress` (0..1) clockwise
// from the top, both drawn as vector strokes so they stay sharp at any pixel density. The arc
// sweeps to `progress` in 500 ms, easing out: from empty when the ring appears, and from where it
// was whenever `progress` changes.
Item {
    id: root

    property real progress: 0
    property real lineWidth: 36
    property color color: Theme.kinoraNavy
    // The colour at 10 % over the white card, made opaque: a translucent stroke would darken
    // where the stroke's pieces meet.
    property color trackColor: Qt.tint("white", Theme.tint(color, 0.1))

    // The arc as drawn now, following `progress` with the animation.
    property real shownProgress: 0

    objectName: "score-ring"
    implicitWidth: 180
    implicitHeight: 180

    Behavior on shownProgress {
        NumberAnimation { duration: 500; easing.type: Easing.OutCubic }
    }

    Component.onCompleted: shownProgress = Qt.binding(() => root.progress)

    Shape {
        id: shape

        readonly property real radius: (Math.min(root.width, root.height) - root.lineWidth) / 2

        anchors.fill: parent
        // Multisampling smooths the edges of the stroked geometry on GPU renderers.
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true

        ShapePath {
            fillColor: "transparent"
            strokeColor: root.trackColor
            strokeWidth: root.lineWidth
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: shape.radius
                radiusY: shape.radius
                startAngle: -90
                sweepAngle: 360
            }
        }

        ShapePath {
            fillColor: "transparent"
            // Square ends would still paint a square at 0, so an empty arc has no stroke at all.
            strokeColor: root.shownProgress > 0 ? root.color : "transparent"
            strokeWidth: root.lineWidth
            capStyle: ShapePath.SquareCap

            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: shape.radius
                radiusY: shape.radius
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(1, root.shownProgress))
            }
        }
    }
}
