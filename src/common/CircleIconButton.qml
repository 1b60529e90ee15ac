import QtQuick
import Kinora

// A white circle with a soft shadow and a tinted SVG picture in it. A tap emits `tapped`; with a
// `doubleTapAction` a double tap runs that instead, and a single tap waits until it is clear that
// no second tap follows.
Item {
    id: root

    property string icon
    /// What the button does, for screen readers ("Instructions", "Sound settings"); by default
    /// the picture's name ("assets/icon_info.svg" reads "info").
    property string label: icon.replace(/^.*\//, "").replace(/\.svg$/, "").replace(/^icon_/, "").replace(/_/g, " ")
    property real size: Theme.iconSizeL
    property real inset: 0
    property color iconColor: Theme.iconsColor
    property var doubleTapAction: null

    signal tapped()
    signal doubleTapped()

    objectName: "circle-icon-button"
    width: size
    height: size
    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: taps.tap()

    Rectangle {
        id: circle
        anchors.fill: parent
        radius: width / 2
        color: Theme.surfaceColor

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
            handler: tapHandler
        }
    }

    TapSequence {
        id: taps
        waitsForDoubleTap: typeof root.doubleTapAction === "function"
        onTapped: root.tapped()
        onDoubleTapped: {
            root.doubleTapped()
            const act = root.doubleTapAction
            act()
        }
    }

    FocusRing {
        radius: circle.radius
        onActivated: taps.tap()
    }

    TapTarget {
        id: tapHandler
        onTapped: taps.tap()
    }
}
