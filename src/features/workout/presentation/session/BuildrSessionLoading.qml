import QtQuick
import Kinora

// Inline components below use this file's ids; qmllint (Qt 6.4) cannot follow ids into them,
// so those lines carry "qmllint disable unqualified".

// The route "/buildr-session-loading": "building your session" with a spinner while the workout
// is generated, the one failure text with "GO BACK" when it fails; once the workout is there the
// overview takes this page's place.
Rectangle {
    id: root

    property var page: ({})

    objectName: "buildr-session-loading"
    color: Theme.surfaceColor

    LoadStateView {
        anchors.top: parent.top
        anchors.bottom: footer.top
        width: parent.width
        model: BuildrSessionLoadingModel {
            id: loading
            page: root.page
        }
        loadingView: Component {
            Item {
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spacingXL
                    spacing: Theme.spacingXXL

                    ShadowedTitle {
                        objectName: "building-your-session"
                        width: parent.width
                        text: qsTr("building your session")
                        font: Theme.displayLarge
                        color: Theme.headingColor
                    }

                    Spinner {
                        objectName: "building-your-session-spinner"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 72
                        height: 72
                        strokeWidth: 8
                        color: Theme.headingColor
                        Accessible.role: Accessible.ProgressBar
                        Accessible.name: qsTr("Building your session")
                    }
                }
            }
        }
        errorView: Component {
            Item {
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spacingXL
                    spacing: Theme.spacingXXL

                    Text {
                        objectName: "workout-not-found"
                        width: parent.width
                        text: loading.failureText // qmllint disable unqualified
                        font: Theme.bodyLarge
                        color: Theme.textColor
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }

                    PrimaryButton {
                        objectName: "workout-not-found-go-back"
                        anchors.horizontalCenter: parent.horizontalCenter
                        label: qsTr("Go back")
                        color: Theme.headingColor
                        action: function() { KinoraNavigation.pop() }
                    }
                }
            }
        }
        // The overview takes this page's place.
        dataView: Component {
            Item {}
        }
    }

    PoweredByBottom {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        shadow: false
        color: Theme.surfaceColor
    }
}
