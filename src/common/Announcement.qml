import QtQuick

// Tells a screen reader of a change a sighted user sees without moving (an error view, a
// countdown starting, a finished session). Qt 6.4 has no announce call: this is an alert that
// shows with the text, and readers speak an alert as it shows (AT-SPI's showing state, Orca's
// alerts). It draws nothing and leaves the reader's tree once said, so the screen is not read
// twice.
Item {
    id: root

    property string text

    function announce(message) {
        visible = false
        text = message
        visible = message !== ""
        leave.restart()
    }

    /// Announces once the current event is over: a view just made is in the window by then.
    function announceSoon(message) {
        pending = message
        soon.restart()
    }

    property string pending

    width: 1
    height: 1
    visible: false
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Timer {
        id: soon
        interval: 0
        onTriggered: root.announce(root.pending)
    }

    Timer {
        id: leave
        interval: 5000
        onTriggered: root.visible = false
    }
}
