import QtQuick
import Kinora

// The bar under a workout screen holding its one button ("BUILD SESSION", "GET STARTED"), of the
// module's raised-button size: in `buttonColor` when enabled; when not, `kinoraBlack` at 30 %
// with white text, and deaf to taps.
Rectangle {
    id: root

    property string label
    property color buttonColor: Theme.sessionBuilder
    property bool buttonEnabled: true

    signal activated()

    function activate() {
        if (buttonEnabled)
            activated()
    }

    implicitHeight: 90
    color: Theme.surfaceColor

    Rectangle {
        id: button
        objectName: root.objectName + "-button"
        // The tour finds the button by its label.
        property string text: root.label

        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingXL, 300)
        height: 50
        radius: height / 2
        // A disabled control needs no contrast: it is told apart by being faint.
        color: root.buttonEnabled ? root.buttonColor : Theme.tint(Theme.kinoraBlack, 0.3)

        Accessible.role: Accessible.Button
        Accessible.name: root.label
        Accessible.onPressAction: root.activate()
        ReaderState.disabled: !root.buttonEnabled

        Text {
            objectName: root.objectName + "-label"
            anchors.centerIn: parent
            text: root.label
            color: root.buttonEnabled ? Theme.readableOn(root.buttonColor) : Theme.onPrimaryColor
            font: Theme.allUppercase(Theme.labelLarge)
        }

        InkOverlay {
            handler: tap
        }

        FocusRing {
            focusable: root.buttonEnabled
            radius: height / 2
            onActivated: root.activate()
        }

        TapTarget {
            id: tap
            enabled: root.buttonEnabled
            onTapped: root.activate()
        }
    }

}
