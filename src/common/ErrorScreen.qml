import QtQuick
import QtQuick.Layouts
import Kinora

// The error view of every screen that loads from the backend. The error itself is not shown.
StackedPageFrame {
    id: root

    property string error

    objectName: "error-screen"

    Component.onCompleted: errorSaid.announceSoon(message.text)
    backgroundColor: Theme.tint(Theme.red, 0.1)
    sheetTop: 200
    showFooter: true
    footerShadow: false

    Column {
        anchors.fill: parent

        AppBarSpacing {}

        RoundedContainer {
            x: Theme.spacingXL
            width: parent.width - 2 * Theme.spacingXL
            height: 230

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.spacingXL
                spacing: 0

                Item { Layout.fillHeight: true }

                Text {
                    id: message
                    objectName: "error-screen-message"
                    Layout.fillWidth: true
                    text: qsTr("Something went wrong.")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: Theme.kinoraNavy
                    font: Theme.withWeight(Theme.headlineSmall, 800)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Item { Layout.preferredHeight: Theme.spacingXXXL }

                PrimaryButton {
                    objectName: "error-go-back-button"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 50
                    label: qsTr("Go back")
                    color: Theme.red
                    action: function() { KinoraNavigation.pop() }
                }

                Item { Layout.fillHeight: true }
            }
        }
    }

    Announcement {
        id: errorSaid
    }
}
