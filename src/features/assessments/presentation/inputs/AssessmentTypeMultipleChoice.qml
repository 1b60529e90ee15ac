import QtQuick
import Kinora

// "Multiple Choice": the assessment's video, then one button per possible answer, two per row.
// The chosen answer's button is tinted; a tap chooses the button's answer (tapping the chosen one
// keeps it).
Flickable {
    id: root

    /// The assessment being answered (a record handle).
    property var assessment

    objectName: "assessment-type-multiple-choice"
    clip: true
    contentWidth: width
    contentHeight: content.height + 16
    boundsBehavior: Flickable.StopAtBounds

    AssessmentAnswerModel {
        id: answers
        assessment: root.assessment
    }

    Column {
        id: content
        width: root.width
        spacing: 16

        CachedVideoPlayerView {
            width: parent.width
            url: answers.videoUrl
        }

        Grid {
            id: grid

            x: 16
            width: parent.width - 32
            columns: 2
            rowSpacing: 16
            columnSpacing: 8

            Repeater {
                model: answers.values

                Rectangle {
                    id: choice

                    required property var modelData
                    required property int index
                    readonly property bool chosen: index === answers.currentIndex

                    objectName: "multiple-choice-button"
                    width: (grid.width - grid.columnSpacing) / 2
                    height: 80
                    radius: Theme.bigRadius
                    color: chosen ? Qt.rgba(Theme.assessments.r, Theme.assessments.g, Theme.assessments.b, 0.1) : "white"

                    Accessible.role: Accessible.Button
                    Accessible.name: label.text
                    Accessible.checked: chosen
                    Accessible.onPressAction: answers.choose(index)

                    InkOverlay {
                        pressed: tap.pressed
                    }

                    Text {
                        id: label
                        objectName: "multiple-choice-label"
                        anchors.fill: parent
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        text: choice.modelData.description
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        maximumLineCount: 3
                        font.family: Theme.labelLarge.family
                        font.pixelSize: Theme.labelLarge.pixelSize
                        font.weight: choice.chosen ? Font.Bold : Font.Normal
                        color: choice.chosen ? Theme.kinoraNavy : Theme.kinoraBlack
                    }

                    TapHandler {
                        id: tap
                        onTapped: answers.choose(choice.index)
                    }
                }
            }
        }
    }
}
