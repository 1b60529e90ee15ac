import QtQuick
import Kinora

// An answer of a session builder question: a white box with its text; chosen, a thin border in
// the session builder's colour and the text bold in navy.
Rectangle {
    id: root

    property string text
    property bool selected: false

    signal tapped()

    objectName: "custom-rectable-button"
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
        anchors.centerIn: parent
        width: parent.width - 8
        text: root.text
        font: root.selected ? Theme.withWeight(Theme.bodyMedium, 700) : Theme.bodyMedium
        color: root.selected ? Theme.kinoraNavy : Theme.bodyColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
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
