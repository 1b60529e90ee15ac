import QtQuick
import Kinora

// One body segment: its label at the left and, at the right, a small square in the flag's colour
// lit from above and shaded below. Odd rows (1st, 3rd …) sit on a warm panel, even rows on white.
RoundedContainer {
    id: root

    required property string label
    required property color flagColor
    required property int index
    /// "red", "yellow", "green" or "": the square's meaning, for a reader who cannot see it.
    property string flag: ""

    objectName: "body-flag"
    radius: Theme.smallRadius
    color: index % 2 === 0 ? Theme.flagPanelColor : Theme.surfaceColor
    implicitHeight: Math.max(labelText.implicitHeight, Theme.flagSquareSize) + 2 * Theme.flagRowPadding

    Accessible.role: Accessible.StaticText
    Accessible.name: label
    Accessible.description: flag === "red" ? qsTr("Red flag") : flag === "yellow" ? qsTr("Yellow flag")
                            : flag === "green" ? qsTr("Green flag") : ""

    Text {
        id: labelText
        objectName: "body-flag-label"
        anchors.left: parent.left
        anchors.right: square.left
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        wrapMode: Text.WordWrap
        font: Theme.bodyLarge
        color: Theme.kinoraNavy
    }

    Rectangle {
        id: square
        objectName: "body-flag-square"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.flagSquareSize
        height: Theme.flagSquareSize
        radius: 5
        color: root.flagColor

        SoftShadow {
            radius: square.radius
            blur: 4
            offsetY: -4
            color: Theme.surfaceColor
        }
        SoftShadow {
            radius: square.radius
            blur: 4
            offsetY: 4
            color: Theme.flagShadowColor
        }
    }
}
