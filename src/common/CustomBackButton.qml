import QtQuick
import Kinora

// The round back button. Whether it pops the page or leaves the module is decided once, when the
// button is built: on the first page of the module it leaves.
CircleIconButton {
    id: root

    // Set when the button is built, never re-evaluated.
    property bool popsPage: false

    objectName: "custom-back-button"
    label: popsPage ? qsTr("Back") : qsTr("Close")
    icon: "assets/icon_arrow_back.svg"
    size: Theme.iconSizeL
    inset: 0
    onTapped: {
        if (root.popsPage)
            KinoraNavigation.pop()
        else
            KinoraNavigation.exit()
    }

    Component.onCompleted: popsPage = KinoraNavigation.canPop()
}
