import QtQuick
import Kinora

// Inline components below use this file's ids; qmllint (Qt 6.4) cannot follow ids into them,
// so those lines carry "qmllint disable unqualified".

// The loaded assessments list: the title, the progress ("2/5 complete") and one card per
// assessment, scrolling together; the footer casts its shadow from six assessments on.
StackedPageFrame {
    id: root

    required property RecordListModel assessments
    required property int completedCount

    signal assessmentTapped(real id)

    objectName: "assessments-list"
    backgroundColor: Theme.tint(Theme.assessments, 0.1)
    // The sheet starts under the header's texts, lower when a larger text style makes them taller.
    sheetTop: Math.max(Theme.assessmentsSheetTop,
                       Theme.pageContentTop + (list.headerItem ? list.headerItem.textsBottom : 0) + Theme.spacingL) // qmllint disable
    showFooter: true
    footerShadow: assessments.count >= 6

    ListView {
        id: list
        objectName: "assessments-list-view"
        anchors.fill: parent
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: root.assessments
        spacing: Theme.spacingL
        bottomMargin: Theme.spacingXL

        StartKeeper { view: list }

        header: Column {
            /// Where the header's texts end.
            readonly property real textsBottom: height - bottomPadding

            width: list.width // qmllint disable unqualified
            topPadding: Theme.assessmentsHeaderTop
            bottomPadding: Theme.spacingXXL
            spacing: Theme.spacingS

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: title.implicitWidth
                height: title.implicitHeight

                // A faint drop shadow under the title.
                Text {
                    x: 0
                    y: 3
                    text: title.text
                    // A shadow under the title, which a reader hears once.
                    Accessible.ignored: true
                    font: title.font
                    color: Theme.textShadowColor
                }

                Text {
                    id: title
                    objectName: "assessments-list-title"
                    text: qsTr("Assessments")
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    font: Theme.headlineLarge
                    color: Theme.assessments
                }
            }

            Text {
                objectName: "assessments-list-progress"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("%1/%2 complete").arg(root.completedCount).arg(root.assessments.count) // qmllint disable unqualified
                font: Theme.titleMedium
                color: Theme.bodyColor
            }
        }

        delegate: AssessmentItem {
            required property real rowKey

            x: Theme.pageMargin
            width: ListView.view.width - 2 * Theme.pageMargin
            tappable: true
            onTapped: root.assessmentTapped(rowKey) // qmllint disable unqualified
        }
    }
}
