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

    // A longer title wraps before it reaches the back and close buttons at either side.
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(title.implicitWidth, root.width - 2 * Theme.touchTargetSize)
        height: title.height

        Text {
            y: 2
            width: parent.width
            text: title.text
            font: title.font
            horizontalAlignment: title.horizontalAlignment
            wrapMode: title.wrapMode
            color: Theme.textShadowColor
            Accessible.ignored: true
        }

        Text {
            id: title
            objectName: "prescriptions-title"
            width: parent.width
            text: qsTr("Prescriptions")
            font: Theme.headlineLarge
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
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
        text: qsTr("Assessment-driven exercises curated for you. Try each one for a minute, or more!")
        font: Theme.bodyMedium
        color: Theme.bodyColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
