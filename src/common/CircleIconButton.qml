import QtQuick
import Kinora

// A white circle with a soft shadow and a tinted SVG picture in it. A tap runs `tapAction`; with
// a `doubleTapAction` a double tap runs that instead, and a single tap waits until it is clear
// that no second tap follows.
Item {
    id: root

    property string icon
    property real size: 35
    property real inset: 0
    property color iconColor: Theme.iconsColor
    property var tapAction: null
    property var doubleTapAction: null

    signal tapped()
    signal doubleTapped()

    objectName: "circle-icon-button"
    width: size
    height: size
    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Button
    Accessible.name: icon
    Accessible.onPressAction: taps.tap()

    Rectangle {
        id: circle
        anchors.fill: parent
        radius: width / 2
        color: "white"

        SoftShadow {
            radius: circle.radius
            blur: 10
            offsetY: 5
        }

        SvgIcon {
            anchors.fill: parent
            anchors.margins: root.inset
            path: root.icon
            color: root.iconColor
        }

        InkOverlay {
            pressed: tapHandler.pressed
        }
    }

    TapSequence {
        id: taps
        waitsForDoubleTap: typeof root.doubleTapAction === "function"
        onTapped: {
            root.tapped()
            if (typeof root.tapAction === "function")
                root.tapAction()
        }
        onDoubleTapped: {
            root.doubleTapped()
            root.doubleTapAction()
        }
    }

    TapHandler {
        id: tapHandler
        onTapped: taps.tap()
    }
}
