import QtQuick
import Kinora

// The close button of a top bar: a white cross, 16 units from the right edge; leaves the module.
Item {
    id: root

    objectName: "close-sdk-button"
    implicitWidth: Theme.topBarButtonSize + Theme.spacingL
    implicitHeight: Theme.topBarButtonSize

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Close")
    Accessible.onPressAction: leave()

    function leave() { KinoraNavigation.exit() }

    Item {
        id: target
        width: 48
        height: 48
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            anchors.centerIn: parent
            width: 40
            height: 40
            radius: Theme.mediumRadius
            color: Theme.inkLightColor
            opacity: tapHandler.pressed ? 1 : 0
        }

        SvgIcon {
            anchors.centerIn: parent
            width: 20
            height: 20
            path: "assets/icon_close.svg"
            color: Theme.onPrimaryColor
        }

        TapHandler {
            id: tapHandler
            onTapped: root.leave()
        }
    }

    FocusRing {
        radius: Theme.mediumRadius
        onActivated: root.leave()
    }
}
