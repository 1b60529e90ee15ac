import QtQuick
import Kinora

// A ready-made workout in a grid or a category row: its square picture on a rounded card (the
// only part that opens it) and its name under it.
Item {
    id: root

    property string workoutName
    property string imageUrl

    signal opened()

    objectName: "workout-item"

    RoundedContainer {
        id: card
        objectName: "workout-item-picture"
        // The tour finds a workout by its name.
        property string text: root.workoutName

        x: 6
        y: 6
        width: root.width - 12
        height: width
        radius: Theme.mediumRadius
        tappable: true
        onTapped: root.opened()
        Accessible.name: root.workoutName

        CachedImage {
            anchors.fill: parent
            url: root.imageUrl
            fillMode: Image.PreserveAspectCrop
            radius: card.radius
        }
    }

    Text {
        objectName: "workout-item-name"
        anchors.top: card.bottom
        anchors.topMargin: 8
        x: 6
        width: root.width - 12
        text: root.workoutName
        font: Theme.bodyMedium
        color: Theme.bodyColor
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        maximumLineCount: 2
        wrapMode: Text.WordWrap
    }
}
