import QtQuick
import Kinora

// Asks whether to leave a session before it is finished. A tap outside does not close it; the
// close button does what "stay and finish" does. Both actions close the dialog after running.
PlayerDialog {
    id: root

    property color accent: Theme.sessionBuilder
    property string title: qsTr("Leave without finishing?")
    property string message: qsTr("If you leave now, this session won\u2019t be saved.")

    accessibleName: title

    signal stayChosen()
    signal leaveChosen()

    name: "leave-dialog"
    closesOnOutsideTap: false
    closeAction: stay

    function stay() {
        stayChosen()
        close()
    }

    function leave() {
        close()
        leaveChosen()
    }

    Column {
        width: parent.width
        spacing: Theme.spacingM

        Text {
            objectName: "leave-dialog-title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.title
            font: Theme.headlineSmall
            color: Theme.legible(Theme.kinoraNavy, Theme.surfaceColor)
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Text {
            objectName: "leave-dialog-message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.message
            font: Theme.bodyMedium
            color: Theme.legible(Theme.kinoraNavy, Theme.surfaceColor)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item {
            width: 1
            height: Theme.spacingS
        }

        PrimaryButton {
            objectName: "leave-dialog-stay"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(300, parent.width)
            label: qsTr("stay and finish")
            color: Theme.legible(root.accent, Theme.surfaceColor)
            action: root.stay
        }

        FlatTextButton {
            objectName: "leave-dialog-leave"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(300, parent.width)
            label: qsTr("leave anyway")
            color: root.accent
            action: root.leave
        }
    }
}
