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

    Flickable {
        id: scroller
        objectName: "prescriptions-scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Column {
            id: column
            width: scroller.width
            topPadding: Theme.spacingS
            bottomPadding: Theme.spacingXL
            spacing: Theme.spacingXL

            // The header lies on the tint; what follows starts on the sheet.
            Item {
                width: parent.width
                height: Math.max(header.implicitHeight, root.sheetTop - 72 - column.topPadding)

                PrescriptionsHeader {
                    id: header
                    x: Theme.spacingXL
                    width: parent.width - 2 * Theme.spacingXL
                    background: root.tint
                }
            }

            EmptyPrescriptions {
                x: Theme.spacingXL
                width: parent.width - 2 * Theme.spacingXL
                visible: root.segments.count === 0
            }

            Repeater {
                model: root.segments

                PrescriptionSection {
                    required property real bodySegmentId

                    width: parent ? parent.width : 0
                    onExerciseTapped: (exerciseId) => root.exerciseTapped(bodySegmentId, exerciseId)
                }
            }
        }
    }
}
