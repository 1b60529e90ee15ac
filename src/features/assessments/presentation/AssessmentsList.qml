import QtQuick
import Kinora

// The loaded assessments list: the title, the progress ("2/5 complete") and one card per
// assessment, scrolling together; the footer casts its shadow from six assessments on.
StackedPageFrame {
    id: root

    property var assessments: []
    property int completedCount: 0

    signal assessmentTapped(var id)

    objectName: "assessments-list"
    backgroundColor: Qt.rgba(Theme.assessments.r, Theme.assessments.g, Theme.assessments.b, 0.1)
    sheetTop: 192
    showFooter: true
    footerShadow: assessments.length >= 6

    ListView {
        id: list
        objectName: "assessments-list-view"
        anchors.fill: parent
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: root.assessments
        spacing: 16
        bottomMargin: 24

        header: Column {
            width: list.width
            topPadding: 40
            bottomPadding: 32
            spacing: 8

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: title.implicitWidth
                height: title.implicitHeight

                // A faint drop shadow under the title.
                Text {
                    x: 0
                    y: 3
                    text: title.text
                    font: title.font
                    color: "#1A000000"
                }

                Text {
                    id: title
                    objectName: "assessments-list-title"
                    text: "Assessments"
                    font: Theme.headlineLarge
                    color: Theme.assessments
                }
            }

            Text {
                objectName: "assessments-list-progress"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.completedCount + "/" + root.assessments.length + " complete"
                font: Theme.titleMedium
                color: Theme.bodyColor
            }
        }

        delegate: AssessmentItem {
            required property var modelData

            x: 24
            width: ListView.view.width - 48
            assessment: modelData
            tapAction: function() { root.assessmentTapped(modelData.id) }
        }
    }
}
