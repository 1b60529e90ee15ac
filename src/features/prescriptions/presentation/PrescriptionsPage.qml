import QtQuick
import Kinora

// The frame of the prescriptions list and its loading view: the page tinted with the host's
// prescriptions colour, the light sheet from `sheetTop` down (lower when the list's header needs
// the room), the back button and the footer.
StackedPageFrame {
    readonly property color tint: Theme.tint(Theme.prescriptions, 0.1)

    backgroundColor: tint
    sheetTop: Theme.prescriptionsSheetTop
    showFooter: true
    footerShadow: false
}
