import QtQuick
import Kinora

// The countdown of `seconds`, centred in a box 110 wide, with a soft shadow. Showing it creates
// that countdown (and so starts it).
Item {
    id: root

    property int seconds: 0
    property color color: Theme.sessionBuilder
    readonly property string timeLeft: model.timeLeft

    objectName: "timer-text"
    width: 110
    implicitWidth: 110
    implicitHeight: label.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: timeLeft

    TimerTextModel {
        id: model
        seconds: root.seconds
    }

    Text {
        id: label
        objectName: "timer-text-label"
        anchors.fill: parent
        text: model.timeLeft
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: Theme.displayMedium
        color: root.color
    }

    // The shadow: a copy of the text 3 below it in the shadow colour.
    Text {
        anchors.fill: label
        anchors.topMargin: 3
        z: -1
        text: label.text
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        font: label.font
        color: Theme.shadowColor
    }
}
