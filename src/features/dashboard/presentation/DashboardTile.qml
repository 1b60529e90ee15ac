import QtQuick
import Kinora

// One feature on the dashboard: its icon in a white circle, its title and a description of at
// most two lines, on a tappable white panel.
RoundedContainer {
    id: root

    required property string title
    required property string description
    required property string icon

    objectName: "dashboard-tile"
    radius: Theme.mediumRadius
    implicitHeight: Math.max(iconCircle.height, texts.implicitHeight) + 2 * Theme.dashboardTilePadding

    Accessible.name: title
    Accessible.description: description

    Rectangle {
        id: iconCircle
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingXL
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.dashboardTileIconSize
        height: Theme.dashboardTileIconSize
        radius: width / 2
        color: Theme.surfaceColor

        SoftShadow {
            radius: iconCircle.radius
            blur: 6
            offsetY: 3
        }

        // Each feature's picture keeps its own colours.
        SvgIcon {
            objectName: "dashboard-tile-icon"
            anchors.fill: parent
            anchors.margins: Theme.spacingM
            path: root.icon
            tinted: false
        }
    }

    Column {
        id: texts
        anchors.left: iconCircle.right
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingXL
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingXS

        Text {
            objectName: "dashboard-tile-title"
            width: parent.width
            text: root.title
            wrapMode: Text.WordWrap
            font: Theme.headlineSmall
            color: Theme.kinoraNavy
        }

        Text {
            objectName: "dashboard-tile-description"
            width: parent.width
            text: root.description
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: Theme.bodyMedium
            color: Theme.bodyColor
        }
    }
}
