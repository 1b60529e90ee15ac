import QtQuick
import Kinora

// The five seconds that open a block: "STARTING IN" over the countdown, and a card with the
// phase number and the block's name.
LeadInFrame {
    id: root

    required property var shown

    signal backTapped()
    signal nextTapped()

    objectName: "workout-phase-view"

    Column {
        width: parent.width
        spacing: Theme.spacingXXL

        LeadInHeader {
            width: parent.width
            label: qsTr("starting in")
            seconds: root.shown.seconds
            onBackTapped: root.backTapped()
            onNextTapped: root.nextTapped()
        }

        RoundedContainer {
            objectName: "workout-phase-card"
            width: parent.width
            height: texts.implicitHeight + 2 * Theme.spacingXL

            Column {
                id: texts
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingL
                spacing: Theme.spacingS

                Text {
                    objectName: "workout-phase-number"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.shown.phase
                    font: Theme.allUppercase(Theme.headlineLarge)
                    color: Theme.legible(Theme.kinoraNavy, Theme.surfaceColor)
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                Text {
                    objectName: "workout-phase-block"
                    width: parent.width
                    visible: text !== ""
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.shown.blockName
                    font: Theme.titleMedium
                    color: Theme.legible(Theme.kinoraNavy, Theme.surfaceColor)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
