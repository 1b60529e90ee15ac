import QtQuick
import Kinora

// The player opened without an exercise to play (no tile was tapped, or the exercise is no longer
// prescribed): what happened and the way back to the list.
StackedPageFrame {
    id: root

    property string reason

    objectName: "prescription-unavailable"
    backgroundColor: Theme.tint(Theme.prescriptions, 0.1)
    sheetTop: 200
    showFooter: true
    footerShadow: false

    RoundedContainer {
        x: Theme.spacingXL
        y: Theme.appBarSpacing - Theme.pageContentTop
        width: parent.width - 2 * Theme.spacingXL
        height: texts.implicitHeight + 2 * Theme.spacingXL

        Column {
            id: texts
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXL
            spacing: Theme.spacingXL

            Text {
                objectName: "prescription-unavailable-reason"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.reason
                font: Theme.headlineSmall
                color: Theme.kinoraNavy
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            PrimaryButton {
                objectName: "prescription-unavailable-back"
                width: parent.width
                label: qsTr("Back to prescriptions")
                action: function() { KinoraNavigation.pop() }
            }
        }
    }
}
