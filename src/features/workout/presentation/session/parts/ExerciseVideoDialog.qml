import QtQuick
import Kinora

// An exercise's video over the current page: its name above the looping video in a white
// panel, with a round close button at the panel's top right; a tap outside closes it too.
ModalFrame {
    id: root

    property string name
    property string videoUrl

    accessibleName: name

    Item {
        objectName: "exercise-video-dialog"
        anchors.fill: parent

        // A tap beside the panel closes the dialog.
        MouseArea {
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Close the video")
            Accessible.onPressAction: root.close()
            onClicked: (mouse) => {
                if (!panel.contains(mapToItem(panel, mouse.x, mouse.y)))
                    root.close()
            }
        }

        RoundedContainer {
            id: panel
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingL
            height: texts.implicitHeight + 2 * Theme.spacingL
            radius: Theme.mediumRadius

            Column {
                id: texts
                x: Theme.spacingL
                y: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                spacing: 16

                Text {
                    objectName: "exercise-video-dialog-name"
                    width: parent.width - 40
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.name
                    font: Theme.titleLarge
                    color: Theme.kinoraNavy
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }

                Loader {
                    width: parent.width
                    active: root.opened || root.visible
                    sourceComponent: CachedVideoPlayerView {
                        url: root.videoUrl // qmllint disable unqualified
                    }
                }
            }

            CircleIconButton {
                objectName: "exercise-video-dialog-close"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                icon: "assets/icon_close.svg"
                size: 32
                Accessible.name: qsTr("Close the video")
                onTapped: root.close()
            }
        }
    }
}
