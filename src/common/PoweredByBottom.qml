import QtQuick
import Kinora

// The footer: "Powered by" and the logo, centred on a bar 60 high, with an optional shadow
// cast upwards.
Rectangle {
    id: root

    property bool shadow: true

    objectName: "powered-by-bottom"
    implicitWidth: parent ? parent.width : 0
    implicitHeight: 60
    color: Theme.surfaceColor

    SoftShadow {
        visible: root.shadow
        blur: 6
        offsetY: -3
    }

    Row {
        anchors.centerIn: parent
        spacing: Theme.spacingXS

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Powered by")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font: Theme.bodyMedium
            color: Theme.bodyColor
        }

        Image {
            objectName: "powered-by-logo"
            anchors.verticalCenter: parent.verticalCenter
            height: 16
            fillMode: Image.PreserveAspectFit
            source: "image://kinora-asset/assets/kinora_logo_small.png"
            sourceSize.height: 16
            smooth: true
        }
    }
}
