import QtQuick
import QtQuick.Controls
import Kinora

// The alert after a failed submission: "Error", the failure's text and a "Close" button. A tap
// outside closes it too.
ModalFrame {
    id: root

    property string message

    function closeAfterTap() {
        closeLater.start()
    }

    accessibleName: qsTr("Error")
    // The backdrop's tap closes it, once delivered in full.
    closePolicy: Popup.NoAutoClose

    // Closes once the tap that asked for it has been delivered in full.
    Timer {
        id: closeLater
        interval: 0
        onTriggered: root.close()
    }

    contentItem: Item { // qmllint disable deferred-property-id
        MouseArea {
            anchors.fill: parent
            onClicked: root.closeAfterTap()
        }

        Item {
            id: card
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.alertMargin, Theme.alertMaxWidth)
            height: alert.implicitHeight + 2 * Theme.spacingXL

            Rectangle {
                anchors.fill: parent
                radius: 28
                color: Theme.surfaceColor

                SoftShadow {
                    radius: parent.radius
                    blur: 10
                    offsetY: 4
                }
            }

            // Taps on the card itself never reach the backdrop.
            MouseArea {
                anchors.fill: parent
            }

            Column {
                id: alert
                objectName: "assessment-error-alert"
                x: Theme.spacingXL
                y: Theme.spacingXL
                width: card.width - 2 * Theme.spacingXL
                spacing: Theme.spacingL

                Text {
                    objectName: "assessment-error-alert-title"
                    text: qsTr("Error")
                    font: Theme.headlineSmall
                    color: Theme.headingColor
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                Text {
                    objectName: "assessment-error-alert-message"
                    width: parent.width
                    text: root.message
                    font: Theme.bodyLarge
                    color: Theme.bodyColor
                    // Between words where it can, anywhere in a word too long for a line; the model caps
                    // the text, and the lines are capped too, for glyphs wider than most.
                    wrapMode: Text.Wrap
                    maximumLineCount: 12
                    elide: Text.ElideRight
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
                        Accessible.onPressAction: root.closeAfterTap()

                        Text {
                            id: closeText
                            anchors.centerIn: parent
                            text: qsTr("Close")
                            font: Theme.labelLarge
                            color: Theme.legible(Theme.primary, Theme.surfaceColor)
                        }

                        // Takes the whole tap (press, release and the mouse events made from a touch) and
                        // closes only once it is over, so nothing of it reaches what lies below.
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -Math.max(0, (Theme.touchTargetSize - Math.min(parent.width, parent.height)) / 2)
                            onClicked: root.closeAfterTap()
                        }

                        FocusRing {
                            radius: Theme.smallRadius
                            onActivated: root.closeAfterTap()
                        }
                    }
                }
            }
        }
    }
}
