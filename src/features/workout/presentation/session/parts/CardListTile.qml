import QtQuick
import Kinora

// A fact of a workout on a white card: a tinted icon, the title and its value, and the check mark.
RoundedContainer {
    id: root

    property string icon
    property string title
    property string value

    objectName: "card-list-tile"
    implicitHeight: Math.max(56, texts.implicitHeight + 24)
    radius: Theme.smallRadius
    Accessible.name: title + " " + value

    SvgIcon {
        id: glyph
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.iconSizeM
        height: Theme.iconSizeM
        path: root.icon
    }

    Row {
        id: texts
        anchors.left: glyph.right
        anchors.leftMargin: 12
        anchors.right: mark.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Text {
            id: titleText
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            font: Theme.titleLarge
            color: Theme.kinoraNavy
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: texts.width - titleText.width - texts.spacing
            text: root.value
            font: Theme.bodyMedium
            color: Theme.bodyColor
            elide: Text.ElideRight
        }
    }

    AssessmentIconStatus {
        id: mark
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        diameter: 25
    }
}
