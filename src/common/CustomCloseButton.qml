import QtQuick
import Kinora

// The round close button: leaves the module.
CircleIconButton {
    objectName: "custom-close-button"
    label: qsTr("Close")
    icon: "assets/icon_close.svg"
    size: Theme.iconSizeL
    inset: 0
    onTapped: KinoraNavigation.exit()
}
