import QtQuick
import Kinora

// The top row of a player's lead-in views: a back button, a label (upper-cased) above the
// countdown of `seconds`, and a next button.
Item {
    id: root

    property string label
    property int seconds: 5
    property color countdownColor: Theme.sessionBuilder

    signal backTapped()
    signal nextTapped()

    objectName: "lead-in-header"

    // Each lead-in view is new: its start is said once, with the count it starts from; the
    // seconds after it are not (a reader would hear nothing else).
    Component.onCompleted: started.announceSoon(label.text + " " + root.seconds)
    implicitWidth: 343
    implicitHeight: Math.max(column.implicitHeight, back.height)

    CircleIconButton {
        id: back
        objectName: "lead-in-back"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        icon: "assets/icon_arrow_back.svg"
        label: qsTr("Back")
        onTapped: root.backTapped()
    }

    Column {
        id: column
        anchors.centerIn: parent
        spacing: Theme.spacingXS

        Text {
            id: label
            objectName: "lead-in-label"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            font: Theme.allUppercase(Theme.labelLarge)
            color: Theme.legible(Theme.kinoraNavy, Theme.kinoraBeige)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        TimerText {
            objectName: "lead-in-countdown"
            anchors.horizontalCenter: parent.horizontalCenter
            seconds: root.seconds
            color: Theme.legible(root.countdownColor, Theme.kinoraBeige, true)
        }
    }

    CircleIconButton {
        objectName: "lead-in-next"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        icon: "assets/icon_arrow_next.svg"
        label: qsTr("Next")
        onTapped: root.nextTapped()
    }

    Announcement {
        id: started
    }
}
