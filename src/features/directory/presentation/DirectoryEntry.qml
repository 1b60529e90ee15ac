import QtQuick
import Kinora

// One entry of the directory: a white card holding the feature's picture (an asset path) with the
// card's rounded corners, which highlights in the feature's colour while pressed.
Item {
    id: root

    required property string picture
    required property color highlightColor
    required property string name

    signal tapped()

    implicitWidth: Theme.directoryEntrySize.width + 2 * Theme.directoryEntryMargin
    implicitHeight: Theme.directoryEntrySize.height + 2 * Theme.directoryEntryMargin

    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: root.tapped()

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.margins: 2
        radius: Theme.smallRadius
        color: Theme.surfaceColor

        SoftShadow {
            radius: card.radius
            blur: 10
            offsetY: 5
        }

        RoundedPicture {
            objectName: "directory-entry-picture"
            anchors.centerIn: parent
            width: 200
            height: 200
            asset: root.picture
            radius: card.radius
            Accessible.ignored: true
        }

        Rectangle {
            anchors.fill: parent
            radius: card.radius
            color: root.highlightColor
            opacity: tapHandler.pressed ? 0.25 : 0

            Behavior on opacity {
                NumberAnimation { duration: 100 }
            }
        }

        TapTarget {
            id: tapHandler
            onTapped: root.tapped()
        }
    }

    FocusRing {
        radius: Theme.smallRadius
        onActivated: root.tapped()
    }
}
