import QtQuick
import Kinora

// A centred heading of the workout screens with a faint drop shadow under it.
Item {
    id: root

    property alias text: title.text
    property alias font: title.font
    property alias color: title.color
    property alias horizontalAlignment: title.horizontalAlignment

    implicitWidth: title.implicitWidth
    implicitHeight: title.implicitHeight
    Accessible.role: Accessible.Heading
    Accessible.name: text

    Text {
        x: 0
        y: 3
        width: title.width
        text: title.text
        font: title.font
        color: Theme.shadowColor
        horizontalAlignment: title.horizontalAlignment
        wrapMode: title.wrapMode
    }

    Text {
        id: title
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
