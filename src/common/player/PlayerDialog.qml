import QtQuick
import QtQuick.Controls
import Kinora

// The frame of a player's dialogs: a modal white rounded card over a dimmed screen, with a round
// close button at its top right corner. Nothing below takes a tap while it is open. A tap on the
// backdrop closes it (without calling anything) only when `closesOnOutsideTap`; the close button
// runs `closeAction`, which decides whether the dialog closes.
ModalFrame {
    id: root

    default property alias content: body.data
    property bool closesOnOutsideTap: false
    property var closeAction: null
    property string name

    closePolicy: Popup.NoAutoClose
    // The system back does what the round close button does.
    backAction: closeByButton

    function closeByButton() {
        const act = root.closeAction
        if (typeof act === "function")
            act()
        else
            root.close()
    }

    contentItem: Item { // qmllint disable deferred-property-id
        objectName: root.name

        // The dialog covers the screen: a tap beside the card lands here and goes no further.
        MouseArea {
            objectName: root.name + "-backdrop"
            anchors.fill: parent
            onClicked: if (root.closesOnOutsideTap) root.close()
        }

        RoundedContainer {
            id: card
            objectName: root.name + "-card"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXL
            height: body.childrenRect.height + 2 * Theme.spacingXL
            radius: Theme.mediumRadius

            // Taps on the card itself never reach the backdrop.
            MouseArea {
                anchors.fill: parent
            }

            Item {
                id: body
                x: Theme.spacingL
                y: Theme.spacingXL
                width: card.width - 2 * Theme.spacingL
            }
        }

        CircleIconButton {
            objectName: root.name + "-close"
            x: card.x + card.width - width * 0.75
            y: card.y - height * 0.25
            icon: "assets/icon_close.svg"
            label: qsTr("Close")
            onTapped: root.closeByButton()
        }
    }
}
