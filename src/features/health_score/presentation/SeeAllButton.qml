import QtQuick
import Kinora

// The text button that expands or collapses the flag list: "SEE ALL" with an arrow down, or
// "SEE LESS" with an arrow up.
Item {
    id: root

    property bool expanded: false

    signal clicked()

    // At least its default width, wider when a longer label needs it.
    implicitWidth: Math.max(95, content.implicitWidth + 2 * Theme.spacingS)
    implicitHeight: 50

    Accessible.role: Accessible.Button
    Accessible.name: expanded ? qsTr("See less") : qsTr("See all")
    Accessible.onPressAction: root.clicked()

    Rectangle {
        anchors.fill: parent
        radius: Theme.bigRadius
        color: Theme.kinoraNavy
        opacity: tapHandler.pressed ? 0.12 : 0
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Theme.spacingXS

        Text {
            objectName: "see-all-label"
            anchors.verticalCenter: parent.verticalCenter
            text: root.expanded ? qsTr("See less") : qsTr("See all")
            font: Theme.allUppercase(Theme.labelMedium)
            color: Theme.kinoraNavy
        }

        SvgIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.iconSizeS
            height: Theme.iconSizeS
            path: root.expanded ? "assets/icon_arrow_up.svg" : "assets/icon_arrow_down.svg"
            color: Theme.iconsColor
        }
    }

    FocusRing {
        radius: Theme.bigRadius
        onActivated: root.clicked()
    }

    TapTarget {
        id: tapHandler
        onTapped: root.clicked()
    }
}
