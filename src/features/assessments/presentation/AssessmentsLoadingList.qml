import QtQuick
import Kinora

// The assessments list while it loads: a shimmering title and five row placeholders.
StackedPageFrame {
    objectName: "assessments-loading-list"
    backgroundColor: Theme.tint(Theme.assessments, 0.1)
    sheetTop: 192
    showFooter: true
    footerShadow: false

    Shimmer {
        y: 40
        width: parent.width

        Item {
            width: parent.width
            height: 98

            TitlePlaceholder {}
        }

        Repeater {
            model: 5
            ListTileContentPlaceholder {}
        }
    }
}
