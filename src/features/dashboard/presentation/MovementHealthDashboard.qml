import QtQuick
import Kinora

// The route "/movement-health-dashboard": the five features as tiles, each opening its screen.
Rectangle {
    id: root

    property var page: ({})

    objectName: "movement-health-dashboard"
    color: Theme.tint(Theme.kinoraBeige, 0.7)
    clip: true

    DashboardModel {
        id: dashboard
        page: root.page
    }

    // The white sheet from 164 down, lower when a larger text style makes the title taller; only
    // its top corners are rounded.
    Rectangle {
        objectName: "page-sheet"
        y: Math.max(Theme.dashboardSheetTop, scroller.y + titleRow.height + Theme.spacingXL)
        width: parent.width
        height: parent.height - y + radius
        radius: Theme.mediumRadius
        color: Theme.surfaceColor
    }

    Flickable {
        id: scroller
        objectName: "dashboard-scroll"
        anchors.top: parent.top
        anchors.bottom: footer.top
        anchors.topMargin: Theme.dashboardContentTop
        width: parent.width
        contentWidth: width
        contentHeight: column.height + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: Theme.spacingL
            width: scroller.width - 2 * Theme.spacingL

            Item {
                id: titleRow
                width: parent.width
                height: Math.max(title.implicitHeight, close.height)

                Text {
                    id: title
                    objectName: "dashboard-title"
                    anchors.left: parent.left
                    anchors.right: close.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Movement\nHealth Dashboard")
                    // Two lines at the default styles; a larger style wraps it rather than cut it.
                    wrapMode: Text.Wrap
                    font: Theme.titleMedium
                    color: Theme.kinoraNavy
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                CustomCloseButton {
                    id: close
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Item { width: 1; height: Theme.dashboardTitleGap }

            Column {
                width: parent.width
                spacing: Theme.spacingM

                Repeater {
                    model: dashboard.tiles

                    DashboardTile {
                        required property var modelData
                        width: parent.width
                        title: modelData.title
                        description: modelData.description
                        icon: modelData.icon
                        tappable: true
                        onTapped: KinoraNavigation.push(modelData.route)
                    }
                }
            }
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
