pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Kinora

// "Multiple Choice": the assessment's video, then one button per possible answer, two per row.
// The chosen answer's button is tinted; a tap chooses the button's answer (tapping the chosen one
// keeps it). The video gives up height so that every answer fits; where even that is not enough
// the answers scroll, with a scroll bar that stays visible.
Flickable {
    id: root

    /// The assessment being answered (a record handle).
    property var assessment

    objectName: "assessment-type-multiple-choice"
    clip: true
    contentWidth: width
    contentHeight: content.height + 16
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: ScrollBar {
        objectName: "multiple-choice-scroll-bar"
        policy: root.contentHeight > root.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    AssessmentAnswerModel {
        id: answers
        assessment: root.assessment
    }

    Column {
        id: content
        width: root.width
        spacing: Theme.spacingL

        CachedVideoPlayerView {
            objectName: "multiple-choice-video"
            width: parent.width
            height: Math.max(160, Math.min(implicitHeight, root.height - grid.height - content.spacing - 16))
            url: answers.videoUrl
            accessibleName: qsTr("Video of %1").arg(answers.label)
        }

        Grid {
            id: grid

            x: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            columns: 2
            rowSpacing: Theme.spacingL
            columnSpacing: Theme.spacingS

            Repeater {
                model: answers.values

                Rectangle {
                    id: choice

                    required property string description
                    required property int index
                    readonly property bool chosen: index === answers.currentIndex

                    objectName: "multiple-choice-button"
                    width: (grid.width - grid.columnSpacing) / 2
                    height: Math.max(Theme.multipleChoiceAnswerHeight, label.implicitHeight + 2 * Theme.spacingS)
                    radius: Theme.bigRadius
                    color: chosen ? Theme.tint(Theme.assessments, 0.1) : Theme.surfaceColor
                    // The outline gives every answer a visible button shape (3:1 on white).
                    border.width: chosen ? 2 : 1
                    border.color: Theme.legible(Theme.assessments, Theme.surfaceColor, true)

                    Accessible.role: Accessible.Button
                    Accessible.name: label.text
                    Accessible.checkable: true
                    Accessible.checked: chosen
                    Accessible.onPressAction: answers.choose(index)

                    InkOverlay {
                        handler: tap
                    }

                    Text {
                        id: label
                        objectName: "multiple-choice-label"
                        anchors.fill: parent
                        anchors.leftMargin: Theme.spacingL
                        anchors.rightMargin: Theme.spacingL
                        text: choice.description
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.Wrap
                        font.family: Theme.labelLarge.family
                        font.pixelSize: Theme.labelLarge.pixelSize
                        font.weight: choice.chosen ? Font.Bold : Font.Normal
                        color: Theme.legible(choice.chosen ? Theme.kinoraNavy : Theme.kinoraBlack, Theme.surfaceColor)
                    }

                    FocusRing {
                        radius: Theme.bigRadius
                        onActivated: answers.choose(choice.index)
                    }

                    TapTarget {
                        id: tap
                        onTapped: answers.choose(choice.index)
                    }
                }
            }
        }
    }
}
