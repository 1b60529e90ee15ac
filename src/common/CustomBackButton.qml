import QtQuick
import Kinora

// The round back button. Whether it pops the page or leaves the module is decided once, when the
// button is built: on the first page of the module it leaves. Either way it reads "Back", as its
// arrow shows and as a phone's back does; "Close" is the cross's name.
CircleIconButton {
    id: root

    // Set when the button is built, never re-evaluated.
    property bool popsPage: false

    objectName: "custom-back-button"
    label: qsTr("Back")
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
