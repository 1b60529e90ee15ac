import QtQuick
import QtQuick.Controls
import Kinora

// The alert after a failed submission: "Error", the failure's text and a "Close" button. A tap
// outside closes it too.
Popup {
    id: root

    property string message

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 80, 320) : 280
    modal: true
    dim: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24

    Overlay.modal: Rectangle {
        color: "#80000000"
    }

    background: Rectangle {
        radius: 28
        color: "white"

        SoftShadow {
            radius: parent.radius
            blur: 10
            offsetY: 4
        }
    }

    contentItem: Column {
        objectName: "assessment-error-alert"
        spacing: 16

        Text {
            objectName: "assessment-error-alert-title"
            text: "Error"
            font: Theme.headlineSmall
            color: Theme.textColor
        }

        Text {
            objectName: "assessment-error-alert-message"
            width: parent.width
            text: root.message
            font: Theme.bodyLarge
            color: Theme.bodyColor
            wrapMode: Text.WordWrap
        }

        Item {
            width: parent.width
            height: 40

            Item {
                objectName: "assessment-error-alert-close"
                anchors.right: parent.right
                width: closeText.implicitWidth + 24
                height: parent.height

                Accessible.role: Accessible.Button
                Accessible.name: closeText.text
                Accessible.onPressAction: root.close()

                Text {
                    id: closeText
                    anchors.centerIn: parent
                    text: "Close"
                    font: Theme.labelLarge
                    color: Theme.primary
                }

                TapHandler {
                    onTapped: root.close()
                }
            }
        }
    }
}
