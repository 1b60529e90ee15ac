import QtQuick
import QtQuick.Shapes
import Kinora

// The mark of an answered assessment: a green disc with a soft shadow and a white check mark.
Rectangle {
    id: root

    property real diameter: 25

    objectName: "assessment-icon-status"
    width: diameter
    height: diameter
    radius: diameter / 2
    color: Theme.checkColor

    SoftShadow {
        radius: root.radius
        blur: 6
        offsetY: 3
    }

    // The check mark glyph drawn in a 24 × 24 box, scaled to diameter − 8.
    Shape {
        anchors.centerIn: parent
        width: 24
        height: 24
        scale: Math.max(0, root.diameter - 8) / 24

        ShapePath {
            strokeWidth: -1
            fillColor: Theme.onPrimaryColor
            PathSvg { path: "M9 16.17L4.83 12l-1.42 1.41L9 19 21 7l-1.41-1.41z" }
        }
    }
}
