import QtQuick
import Kinora

// Room for a top bar above the content.
Item {
    implicitWidth: parent ? parent.width : 0
    implicitHeight: Theme.appBarSpacing
}
