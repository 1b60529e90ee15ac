import QtQuick
import Kinora

// The prescriptions list while it loads: the shapes of the title and three rows of tiles under
// the shimmer, on the list's frame; it does not scroll.
PrescriptionsPage {
    objectName: "prescription-categories-loading"

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Loading the prescriptions")

    // Its bars start at the left, so they begin below the back button.
    Shimmer {
        y: Theme.spacingXL
        width: parent.width

        TitlePlaceholder {}

        Item { width: 1; height: Theme.spacingXXL }

        Repeater {
            model: 3
            GridContentPlaceholder {}
        }
    }
}
