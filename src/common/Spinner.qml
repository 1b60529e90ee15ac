import QtQuick
import QtQuick.Shapes
import Kinora

// A circular progress indicator: an arc that turns.
Item {
    id: root

    property color color: Theme.onPrimaryColor
    property real strokeWidth: 4
    property bool running: visible

    implicitWidth: 36
    implicitHeight: 36

    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Loading")
    ReaderState.busy: running

    Shape {
        id: arc
        anchors.fill: parent

        ShapePath {
            strokeColor: root.color
            strokeWidth: root.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: arc.width / 2
                centerY: arc.height / 2
                radiusX: (arc.width - root.strokeWidth) / 2
                radiusY: (arc.height - root.strokeWidth) / 2
                startAngle: -90
                sweepAngle: 270
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.running
        }
    }
}
