import QtQuick
import Kinora

// A fact of a workout on a white card: a tinted icon, the title and its value, and the check mark.
RoundedContainer {
    id: root

    property string icon
    property string title
    property string value

    objectName: "card-list-tile"
    implicitHeight: Math.max(56, texts.implicitHeight + 2 * Theme.spacingM)
    radius: Theme.smallRadius
    // One text to a reader: a row of the summary, not a panel.
    Accessible.role: Accessible.StaticText
    Accessible.name: title + " " + value

    SvgIcon {
        id: glyph
        x: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.iconSizeM
        height: Theme.iconSizeM
        path: root.icon
    }

    // The value beside its title, or under it when it does not fit there.
    Item {
        id: texts
        readonly property bool besideFits: width - titleText.width - Theme.spacingS >= valueWidth.advanceWidth

        anchors.left: glyph.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: mark.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        implicitHeight: besideFits ? Math.max(titleText.height, valueText.height) : titleText.height + valueText.height
        height: implicitHeight

        Text {
            id: titleText
            y: texts.besideFits ? (texts.height - height) / 2 : 0
            width: Math.min(implicitWidth, texts.width)
            wrapMode: Text.Wrap
            text: root.title
            font: Theme.titleLarge
            color: Theme.kinoraNavy
        }

        TextMetrics {
            id: valueWidth
            font: valueText.font
            text: valueText.text
        }

        Text {
            id: valueText
            x: texts.besideFits ? titleText.width + Theme.spacingS : 0
            y: texts.besideFits ? (texts.height - height) / 2 : titleText.height
            width: texts.besideFits ? texts.width - x : texts.width
            wrapMode: Text.Wrap
            text: root.value
            font: Theme.bodyMedium
            color: Theme.bodyColor
        }
    }

    AssessmentIconStatus {
        id: mark
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        diameter: 25
    }
}
