import QtQuick
import Kinora

// How much of a session is ready to play with the network gone: its text above a thin bar that
// fills as the media arrive. A reader hears it as a progress bar named by the text, with the
// count as its description.
Column {
    id: root

    property offlineReadinessView readiness
    readonly property string text: readiness.text
    readonly property int ready: readiness.ready
    readonly property int total: readiness.total
    property color accent: Theme.sessionBuilder
    property color background: Theme.sheetColor

    readonly property bool everyMediumReady: total > 0 && ready >= total

    visible: text !== ""
    // Said when the last medium arrives while the screen shows, not when it opens ready.
    onEveryMediumReadyChanged: if (everyMediumReady) readySaid.announce(text)
    spacing: Theme.spacingS
    Accessible.role: Accessible.ProgressBar
    Accessible.name: text
    // Qt 6.4 gives a progress bar no value to a reader, so the count goes in words.
    Accessible.description: readiness.description

    Text {
        objectName: "offline-readiness-text"
        width: parent.width
        text: root.text
        font: Theme.labelMedium
        color: Theme.textColor
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    Rectangle {
        objectName: "offline-readiness-track"
        width: parent.width
        height: 4
        radius: height / 2
        color: Theme.tint(root.accent, 0.2)

        Rectangle {
            objectName: "offline-readiness-fill"
            height: parent.height
            radius: parent.radius
            width: root.total > 0 ? parent.width * Math.min(root.ready, root.total) / root.total : 0
            color: Theme.legible(root.accent, root.background, true)

            Behavior on width {
                NumberAnimation { duration: Theme.expandDuration }
            }
        }
    }

    Announcement {
        id: readySaid
    }
}
