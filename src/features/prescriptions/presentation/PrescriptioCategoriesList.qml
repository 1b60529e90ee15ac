import QtQuick
import Kinora

// The loaded prescriptions: the header, then per body segment its label and a row of exercise
// tiles that scrolls sideways; or the empty view when nothing is prescribed. The page scrolls,
// also when it is shorter than the screen. The footer casts its shadow from three segments on.
PrescriptionsPage {
    id: root

    required property RecordListModel segments
    required property bool barCastsShadow

    /// A tile was tapped: the exercise `exerciseId` of the segment `bodySegmentId`.
    signal exerciseTapped(real bodySegmentId, real exerciseId)

    objectName: "prescription-categories-list"
    footerShadow: barCastsShadow
    // The header lies on the tint above the sheet: the sheet starts where the header's room ends.
    sheetTop: Theme.pageContentTop + scroller.topMargin + (scroller.headerItem ? scroller.headerItem.room : 0) // qmllint disable

    // Sections are made only for the segments in view.
    ListView {
        id: scroller
        objectName: "prescriptions-scroll"
        anchors.fill: parent
        topMargin: Theme.spacingS
        bottomMargin: Theme.spacingXL
        spacing: Theme.spacingXL
        clip: true
        model: root.segments

        StartKeeper { view: scroller }

        // The header lies on the tint; what follows starts on the sheet.
        header: Column {
            /// The header's room on the tint: as at the default text styles, or taller.
            readonly property real room: headerRoom.height

            width: scroller.width // qmllint disable unqualified
            bottomPadding: root.segments.count > 0 ? Theme.spacingXL : 0 // qmllint disable unqualified
            spacing: Theme.spacingXL

            Item {
                id: headerRoom
                width: parent.width
                height: Math.max(header.implicitHeight, Theme.prescriptionsSheetTop - Theme.pageContentTop - scroller.topMargin) // qmllint disable unqualified

                PrescriptionsHeader {
                    id: header
                    x: Theme.spacingXL
                    width: parent.width - 2 * Theme.spacingXL
                    background: root.tint // qmllint disable unqualified
                }
            }

            EmptyPrescriptions {
                x: Theme.spacingXL
                width: parent.width - 2 * Theme.spacingXL
                visible: root.segments.count === 0 // qmllint disable unqualified
            }
        }

        delegate: PrescriptionSection {
            required property real bodySegmentId

            width: ListView.view.width
            onExerciseTapped: (exerciseId) => root.exerciseTapped(bodySegmentId, exerciseId)
        }
    }
}
