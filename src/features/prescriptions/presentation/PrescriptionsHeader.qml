import QtQuick
import Kinora

// The centred header of the prescriptions list: the title in the prescriptions colour with a faint
// drop shadow, and the line under it.
Column {
    id: root

    /// What the header lies on, so the title's colour can be deepened until it reads on it.
    property color background: Theme.surfaceColor

    objectName: "prescriptions-header"
    spacing: Theme.spacingS

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: title.implicitWidth
        height: title.implicitHeight

        Text {
            y: 2
            text: title.text
            font: title.font
            color: Theme.textShadowColor
            Accessible.ignored: true
        }

        Text {
            id: title
            objectName: "prescriptions-title"
            text: "Prescriptions"
            font: Theme.headlineLarge
            color: Theme.legible(Theme.prescriptions, root.background, true)
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Text {
        objectName: "prescriptions-subtitle"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Assessment-driven exercises curated for you. Try each one for a minute, or more!"
        font: Theme.bodyMedium
        color: Theme.bodyColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
