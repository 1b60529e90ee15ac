import QtQuick
import Kinora

// The route "/buildr-session-loading": "building your session" with a spinner while the workout
// is generated, the one failure text with "GO BACK" when it fails; once the workout is there the
// overview takes this page's place.
Rectangle {
    id: root

    property var page

    objectName: "buildr-session-loading"
    color: "white"

    BuildrSessionLoadingModel {
        id: viewModel
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30
        width: parent.width - 48
        spacing: 32

        ShadowedTitle {
            objectName: "building-your-session"
            width: parent.width
            visible: !viewModel.failed
            text: "building your session"
            font: Theme.displayLarge
            color: Theme.kinoraNavy
        }

        Spinner {
            objectName: "building-your-session-spinner"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            strokeWidth: 8
            visible: !viewModel.failed
            color: Theme.kinoraNavy
            Accessible.role: Accessible.ProgressBar
            Accessible.name: "Building your session"
        }

        Text {
            objectName: "workout-not-found"
            width: parent.width
            visible: viewModel.failed
            text: viewModel.failureText
            font: Theme.bodyLarge
            color: Theme.bodyColor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }

        PrimaryButton {
            objectName: "workout-not-found-go-back"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: viewModel.failed
            label: "GO BACK"
            color: Theme.kinoraNavy
            action: function() { KinoraNavigation.pop() }
        }
    }

    PoweredByBottom {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        shadow: false
        color: "white"
    }
}
