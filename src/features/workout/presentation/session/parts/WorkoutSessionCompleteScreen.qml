import QtQuick
import Kinora

// The end of a session: a close button that leaves the module, a card with the workout's name
// and "Complete", and the workout's time, exercises, body area and focus.
LeadInFrame {
    id: root

    required property var shown

    signal closeTapped()

    objectName: "workout-complete-view"

    Component.onCompleted: completeSaid.announceSoon(workoutName.text + " " + completeTitle.text)

    Column {
        width: parent.width
        spacing: Theme.spacingL

        Item {
            width: parent.width
            height: close.height

            CircleIconButton {
                id: close
                objectName: "workout-complete-close"
                anchors.right: parent.right
                icon: "assets/icon_close.svg"
                label: qsTr("Close")
                onTapped: root.closeTapped()
            }
        }

        RoundedContainer {
            objectName: "workout-complete-card"
            width: parent.width
            height: texts.implicitHeight + 2 * Theme.spacingXL

            Column {
                id: texts
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingL
                spacing: Theme.spacingXS

                Text {
                    id: workoutName
                    objectName: "workout-complete-name"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.shown.workoutName
                    font: Theme.allUppercase(Theme.labelLarge)
                    color: Theme.legible(Theme.kinoraNavy, Theme.surfaceColor)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Text {
                    id: completeTitle
                    objectName: "workout-complete-title"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Complete")
                    font: Theme.headlineLarge
                    color: Theme.legible(Theme.kinoraNavy, Theme.surfaceColor)
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
        }

        Repeater {
            model: root.shown.rows

            CardListTile {
                required property var modelData
                objectName: "workout-complete-row"
                width: parent ? parent.width : 0
                icon: modelData.icon
                title: modelData.title
                value: modelData.value
            }
        }
    }

    Announcement {
        id: completeSaid
    }
}
