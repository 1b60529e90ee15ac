import QtQuick

// Keeps the list `view` at its start until someone scrolls it: a header that grows with a larger
// text style would otherwise grow upwards out of sight, the list keeping its place.
Item {
    id: root

    required property ListView view
    property bool scrolled: false

    function keepAtStart() {
        if (!root.scrolled && root.view)
            root.view.contentY = root.view.originY - root.view.topMargin
    }

    Connections {
        target: root.view

        function onMovementStarted() {
            root.scrolled = true
        }
    }

    // After the list has placed its header anew.
    Connections {
        target: root.view ? root.view.headerItem : null

        function onHeightChanged() {
            Qt.callLater(root.keepAtStart) // qmllint disable
        }
    }
}
