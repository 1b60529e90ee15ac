import QtQuick
import Kinora

// The heading of a section of workouts: `heading` upper-cased in the small label style.
Text {
    property string heading

    x: Theme.spacingL
    width: parent ? parent.width - 2 * Theme.spacingL : implicitWidth
    text: heading
    font: Theme.allUppercase(Theme.labelSmall)
    color: Theme.textColor
    elide: Text.ElideRight
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
