import QtQuick
import Qt5Compat.GraphicalEffects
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
        visible: !shadow.visible
    }

    // With a blur where the renderer has shaders; a plain offset copy of the text otherwise.
    DropShadow {
        id: shadow
        anchors.fill: label
        visible: GraphicsInfo.api !== GraphicsInfo.Software
        source: label
        horizontalOffset: 0
        verticalOffset: 3
        radius: 6
        samples: 13
        color: "#29000000"
        transparentBorder: true
    }

    Text {
        anchors.fill: label
        anchors.topMargin: 3
        visible: !shadow.visible
        z: -1
        text: label.text
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        font: label.font
        color: "#29000000"
    }
}
