import QtQuick
import Kinora

// A panel: white unless a colour is given, corner radius 20 unless given, one soft shadow. When
// `tappable` it emits `tapped`, with the pressed shade kept within the corners.
Rectangle {
    id: root

    default property alias content: body.data
    property bool shadow: true
    property color shadowColor: Theme.shadowColor
    property real shadowOffsetX: 2
    property real shadowOffsetY: 3
    property real shadowBlur: 6
    property bool tappable: false

    signal tapped()

    color: Theme.surfaceColor
    radius: Theme.mediumRadius
    // The content's own size; its placement (anchors, a width that follows the panel) does not
    // feed back into it.
    implicitWidth: {
        let widest = 0
        for (let i = 0; i < body.children.length; ++i)
            widest = Math.max(widest, body.children[i].implicitWidth)
        return widest
    }
    implicitHeight: {
        let tallest = 0
        for (let i = 0; i < body.children.length; ++i)
            tallest = Math.max(tallest, body.children[i].implicitHeight)
        return tallest
    }

    Accessible.role: tappable ? Accessible.Button : Accessible.Pane
    Accessible.onPressAction: if (tappable) root.tapped()

    SoftShadow {
        visible: root.shadow
        radius: root.radius
        blur: root.shadowBlur
        offsetX: root.shadowOffsetX
        offsetY: root.shadowOffsetY
        color: root.shadowColor
    }

    Item {
        id: body
        anchors.fill: parent
    }

    InkOverlay {
        visible: root.tappable
        handler: tapHandler
    }

    FocusRing {
        focusable: root.tappable
        radius: root.radius
        onActivated: root.tapped()
    }

    TapTarget {
        id: tapHandler
        enabled: root.tappable
        onTapped: root.tapped()
    }
}
