import QtQuick
import Kinora

// An answer of a session builder question: a white box with its text; chosen, a thin border in
// the session builder's colour and the text bold in navy.
Rectangle {
    id: root

    property string text
    property bool selected: false
    /// The box's height at the default text styles; a label that needs more makes it taller.
    property real minimumHeight: 0
    /// The width of the label's longest word with the box's padding.
    readonly property real naturalWidth: wordMetrics.advanceWidth + 2 * Theme.spacingXS + 2

    signal tapped()

    objectName: "custom-rectable-button"
    height: Math.max(minimumHeight, label.implicitHeight + 2 * Theme.spacingXS)
    radius: Theme.smallRadius
    color: Theme.surfaceColor
    border.width: 1
    border.color: selected ? Theme.sessionBuilder : Theme.surfaceColor

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: tapped()
    Accessible.onToggleAction: tapped()

    SoftShadow {
        radius: root.radius
        blur: 6
        offsetY: 3
    }

    Text {
        id: label
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXS
        text: root.text
        font: root.selected ? Theme.withWeight(Theme.bodyMedium, 700) : Theme.bodyMedium
        color: root.selected ? Theme.kinoraNavy : Theme.bodyColor
        horizontalAlignment: Text.AlignHCenter
        // Between words where it can, inside a word that is wider than the box.
        wrapMode: Text.Wrap
    }

    TextMetrics {
        id: wordMetrics
        font: label.font
        text: root.text.split(/\s+/).reduce((longest, word) => word.length > longest.length ? word : longest, "")
    }

    InkOverlay {
        handler: tap
    }

    FocusRing {
        radius: root.radius
        onActivated: root.tapped()
    }

    TapTarget {
        id: tap
        onTapped: root.tapped()
    }
}
