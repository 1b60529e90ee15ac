import QtQuick
import Kinora

// A recommended workout: a white card that opens it, with its small square picture (or the
// empty-image placeholder) on the left, and its name, length and description on the right.
RoundedContainer {
    id: root

    property string workoutName
    property string imageUrl
    property var minutes: 0
    property string summary
    // The tour finds a workout by its name.
    readonly property string text: workoutName

    signal opened()

    objectName: "workout-recommended-item"
    implicitHeight: Math.max(picture.height, texts.implicitHeight) + 24
    radius: Theme.smallRadius
    tappable: true
    onTapped: root.opened()
    Accessible.name: workoutName
    Accessible.description: qsTr("%1 min. %2").arg(root.minutes).arg(root.summary)

    Item {
        id: picture
        x: 12
        y: 12
        width: 76
        height: 76

        EmptyImage {
            anchors.fill: parent
            visible: root.imageUrl === ""
        }

        RoundedPicture {
            objectName: "workout-recommended-picture"
            anchors.fill: parent
            visible: root.imageUrl !== ""
            autoTransform: true
            url: root.imageUrl
            radius: Theme.smallRadius
        }
    }

    Column {
        id: texts
        anchors.left: picture.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 12
        spacing: 4

        Item {
            width: parent.width
            height: Math.max(name.implicitHeight, length.implicitHeight)

            Text {
                id: name
                objectName: "workout-recommended-name"
                anchors.left: parent.left
                anchors.right: length.left
                anchors.rightMargin: 8
                text: root.workoutName
                font: Theme.titleSmall
                color: Theme.kinoraNavy
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Text {
                id: length
                anchors.right: parent.right
                anchors.verticalCenter: name.verticalCenter
                text: qsTr("%1 min").arg(root.minutes)
                font: Theme.labelSmall
                color: Theme.legible(Theme.sessionBuilder, Theme.surfaceColor)
            }
        }

        Text {
            objectName: "workout-recommended-description"
            width: parent.width
            text: root.summary
            font: Theme.bodyMedium
            color: Theme.bodyColor
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
}
