import QtQuick
import Kinora

// The raised button of the module: 300 × 50, fully rounded, the label upper-cased in white, or in
// black on a fill too light for white text to read (the error screen's red).
// While loading it shows a white spinner instead of the label and takes no taps; disabled, it
// takes no taps either.
Item {
    id: root

    property string label
    property bool loading: false
    property var action: null
    property color color: Theme.primary
    readonly property color labelColor: Theme.readableOn(surface.color)

    signal tapped()

    objectName: "primary-button"
    implicitWidth: 300
    implicitHeight: 50

    Accessible.role: Accessible.Button
    Accessible.name: label.toUpperCase()
    Accessible.onPressAction: activate()

    function activate() {
        if (loading || !enabled)
            return
        tapped()
        const act = action
        if (typeof act === "function")
            act()
    }

    Rectangle {
        id: surface
        objectName: "primary-button-surface"
        anchors.fill: parent
        radius: Math.min(Theme.bigRadius, height / 2)
        // A disabled raised button loses its colour and its elevation.
        color: root.loading || !root.enabled ? Theme.disabledColor : root.color

        SoftShadow {
            visible: !root.loading && root.enabled
            radius: surface.radius
            blur: 10
            offsetY: 4
            color: Theme.shadowColor
        }

        Text {
            objectName: "primary-button-label"
            anchors.centerIn: parent
            width: parent.width - 32
            visible: !root.loading
            text: root.label.toUpperCase()
            color: root.labelColor
            font: Theme.labelLarge
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }

        Spinner {
            objectName: "primary-button-spinner"
            anchors.centerIn: parent
            width: 24
            height: 24
            strokeWidth: 3
            visible: root.loading
            color: root.labelColor
        }

        InkOverlay {
            handler: tapHandler
        }
    }

    FocusRing {
        radius: surface.radius
        onActivated: root.activate()
    }

    TapTarget {
        id: tapHandler
        enabled: !root.loading && root.enabled
        onTapped: root.activate()
    }
}
