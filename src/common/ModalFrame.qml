import QtQuick
import QtQuick.Controls
import Kinora

// The frame of a modal dialog: a popup over the whole window on a dimmed backdrop, with no
// background of its own (the dialog draws its card). While it is open, nothing below takes a tap,
// and nothing below reaches a screen reader: it reads the dialog, announced as `accessibleName`.
Popup {
    id: root

    property string accessibleName
    /// What the system back does while the dialog is on top; it closes the dialog unless given.
    property var backAction: null

    function goBack() {
        const act = backAction
        if (typeof act === "function")
            act()
        else
            close()
    }

    onOpened: SystemBack.modalOpened(root)
    onClosed: SystemBack.modalClosed(root)
    Component.onDestruction: SystemBack.modalClosed(root)

    parent: Overlay.overlay
    x: 0
    y: 0
    width: root.parent ? root.parent.width : 0
    height: root.parent ? root.parent.height : 0
    modal: true
    dim: true
    focus: true
    padding: 0

    Overlay.modal: Rectangle {
        color: Theme.scrimColor
    }

    background: Item {}

    readonly property QtObject readerModality: ModalAccessibility {
        content: root.contentItem
        active: root.visible
        name: root.accessibleName
    }
}
