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
    /// The widest the header may be: it stays clear of the back button on both sides, so the
    /// button is never covered.
    readonly property real headerMaxWidth: headerRow.width - 2 * (backButton.width + Theme.spacingM)

    color: Theme.tint(Theme.assessments, 0.1)
    clip: true

    Rectangle {
        objectName: "page-sheet"
        y: root.sheetTop
        width: parent.width
        height: root.height - y + radius
        radius: Theme.mediumRadius
        color: Theme.surfaceColor
    }

    // The header comes before the content and the back button before the title, so that a screen
    // reader reads them as they are seen; drawn above the content still.
    Item {
        id: headerRow
        x: Theme.spacingXL
        y: 36
        z: 1
        width: parent.width - 2 * Theme.spacingXL
        height: 72

        CustomBackButton {
            id: backButton
            z: 1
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

    Item {
        id: contentArea
        anchors.fill: parent
        anchors.topMargin: root.contentTop
    }
}
