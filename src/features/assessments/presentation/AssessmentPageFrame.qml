import QtQuick
import Kinora

// The page of one assessment: the assessments colour at 10 % behind a white sheet with rounded
// upper corners; a header row with the back button on the left and `header` centred on the
// sheet's top edge; the content below the header.
Rectangle {
    id: root

    default property alias content: contentArea.data
    property alias header: headerArea.data
    property real sheetTop: 72
    property real contentTop: 124

    color: Qt.rgba(Theme.assessments.r, Theme.assessments.g, Theme.assessments.b, 0.1)
    clip: true

    Rectangle {
        y: root.sheetTop
        width: parent.width
        height: root.height - y + radius
        radius: Theme.mediumRadius
        color: "white"
    }

    Item {
        id: contentArea
        anchors.fill: parent
        anchors.topMargin: root.contentTop
    }

    Item {
        x: 24
        y: 36
        width: parent.width - 48
        height: 72

        CustomBackButton {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }

        Item {
            id: headerArea
            anchors.centerIn: parent
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}
