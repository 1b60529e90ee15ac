import QtQuick
import Kinora

// The bar under a workout screen holding its one wide button ("BUILD SESSION", "GET STARTED"):
// in `color` when enabled; greyed, with white text, and deaf to taps when not.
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
        width: Math.min(parent.width - 2 * Theme.spacingXL, 340)
        height: 50
        radius: height / 2
        color: root.buttonEnabled ? root.buttonColor : Theme.disabledColor

        Accessible.role: Accessible.Button
        Accessible.name: root.label
        Accessible.onPressAction: root.activate()

        Text {
            anchors.centerIn: parent
            text: root.label
            color: root.buttonEnabled ? Theme.readableOn(root.buttonColor) : Theme.onPrimaryColor
            font: Theme.labelLarge
        }

        InkOverlay {
            handler: tap
        }

        TapHandler {
            id: tap
            enabled: root.buttonEnabled
            onTapped: root.activate()
        }
    }

}
