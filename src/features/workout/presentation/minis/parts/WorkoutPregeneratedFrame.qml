import QtQuick
import Kinora

// The frame of the ready-made workouts and their loading view: the session builder's colour at
// 10 % with the light sheet starting below the back button, as on the builder and the overview.
// What scrolls starts at the sheet's edge (`bodyTop`), below the back button, and is clipped
// there, so it never passes under the button.
StackedPageFrame {
    id: root

    /// The sheet's edge in the frame's content, which begins 72 from the top.
    readonly property real bodyTop: root.sheetTop - Theme.pageContentTop

    backgroundColor: Theme.tint(Theme.sessionBuilder, 0.1)
    sheetTop: 96
}
