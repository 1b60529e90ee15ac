import QtQuick
import Kinora

// An exercise of the overview: a white card with its picture, its name, and an info button
// (the only part that reacts to a tap).
RoundedContainer {
    id: root

    property string name
    property string imageUrl

    signal infoTapped()

    objectName: "list-item-exercise"
    implicitHeight: 80
    radius: Theme.smallRadius
    Accessible.name: name

    CachedImage {
        id: picture
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 60
        url: root.imageUrl
        fillMode: Image.PreserveAspectCrop
        radius: Theme.smallRadius
    }

    Text {
        objectName: "list-item-exercise-name"
        anchors.left: picture.right
        anchors.leftMargin: 12
        anchors.right: info.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.name
        font: Theme.titleSmall
        color: Theme.kinoraNavy
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Item {
        id: info
        objectName: "list-item-exercise-info"
        // The tour finds the button by its exercise.
        property string text: root.name

        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("About %1").arg(root.name)
        Accessible.onPressAction: root.infoTapped()

        SvgIcon {
            anchors.centerIn: parent
            width: Theme.iconSizeM
            height: Theme.iconSizeM
            path: "assets/icon_info.svg"
        }

        InkOverlay {
            handler: infoTap
        }

        FocusRing {
            radius: Theme.smallRadius
            onActivated: root.infoTapped()
        }

        TapTarget {
            id: infoTap
            onTapped: root.infoTapped()
        }
    }
}
