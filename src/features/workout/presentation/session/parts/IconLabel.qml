import QtQuick
import Kinora

// A tinted SVG icon of `iconSize` followed by a text, large or medium, in `color`; the text wraps
// within the width left beside the icon.
Item {
    id: root

    property string icon
    property string text
    property real iconSize: Theme.iconSizeM
    property bool largeText: false
    property color color: Theme.bodyColor
    /// What a screen reader says for it: the text, unless the icon says more than the text.
    property string accessibleText: text

    implicitWidth: iconSize + 8 + label.implicitWidth
    implicitHeight: Math.max(iconSize, label.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleText

    SvgIcon {
        anchors.verticalCenter: parent.verticalCenter
        width: root.iconSize
        height: root.iconSize
        path: root.icon
    }

    Text {
        id: label
        objectName: "icon-label-text"
        x: root.iconSize + 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - x)
        text: root.text
        font: root.largeText ? Theme.bodyLarge : Theme.bodyMedium
        color: root.color
        wrapMode: Text.Wrap
    }
}
