import QtQuick
import Kinora

// The area under an exercise video that cross-fades over 500 ms between the exercise's
// instructions (`showInstructions`) and the content given to it (the player controls). Given a
// height less than the instructions need, they scroll within it.
Item {
    id: root

    default property alias content: others.data
    property bool showInstructions: false
    property var instructions: []
    property color accent: Theme.sessionBuilder

    /// The height of the content given to it.
    readonly property real contentHeight: others.childrenRect.height

    objectName: "instructions-switch"
    implicitWidth: 343
    implicitHeight: showInstructions ? list.implicitHeight : others.childrenRect.height

    Flickable {
        objectName: "player-instructions-scroll"
        width: root.width
        height: root.height
        contentWidth: width
        contentHeight: list.implicitHeight
        interactive: contentHeight > height
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds
        opacity: root.showInstructions ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.crossFadeDuration }
        }

        InstructionsList {
            id: list
            objectName: "player-instructions"
            width: parent.width
            texts: root.instructions
            color: Theme.legible(root.accent, Theme.surfaceColor, true)
        }
    }

    Item {
        id: others
        objectName: "player-instructions-other"
        width: root.width
        height: childrenRect.height
        opacity: root.showInstructions ? 0 : 1
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.crossFadeDuration }
        }
    }
}
