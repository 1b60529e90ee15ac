import QtQuick
import Kinora

// What the prescriptions list shows when nothing is prescribed yet.
Column {
    objectName: "empty-prescriptions"
    spacing: Theme.spacingS

    Text {
        objectName: "empty-prescriptions-title"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("You don\u2019t have any prescriptions\u2026 yet!")
        font: Theme.titleLarge
        color: Theme.kinoraNavy
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Complete your assessments to get exercises prescribed for you.")
        font: Theme.bodyMedium
        color: Theme.kinoraNavy
    }
}
