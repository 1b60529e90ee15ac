import QtQuick
import QtQuick.Controls
import Kinora

// The frame of a modal dialog: a popup over the whole module on a dimmed backdrop (the dialog
// draws its card). While it is open, nothing of the module below takes a tap, and nothing below
// reaches a screen reader: it reads the dialog, announced as `accessibleName`. In a QML host the
// host's own items beside the module stay as they are: Qt's modal dim and block would take the
// whole window, so the frame is not modal to Qt: its backdrop dims, and the module's root keeps
// the presses from the screens below while a dialog is open (`SystemBack.modalOpen`).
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

    parent: ModalLayer.item ? ModalLayer.item : Overlay.overlay // qmllint disable type
    x: 0
    y: 0
    width: root.parent ? root.parent.width : 0
    height: root.parent ? root.parent.height : 0
    modal: false
    dim: false
    // A press beside the module (on a QML host's own items) leaves the dialog open; a dialog
    // that closes on a tap beside its card does so on its backdrop.
    closePolicy: Popup.NoAutoClose
    focus: true
    padding: 0

    background: Rectangle {
        color: Theme.scrimColor
    }

    readonly property QtObject readerModality: ModalAccessibility {
        content: root.contentItem
        active: root.visible
        name: root.accessibleName
    }
}
