import QtQuick
import Kinora

// Inline components below use this file's ids; qmllint (Qt 6.4) cannot follow ids into them,
// so those lines carry "qmllint disable unqualified".

// "Drop-down": one expansion panel per possible answer, headed by its description, opening onto
// its picture. The panel of the chosen answer is the open one; tapping a closed panel chooses
// its answer, tapping the open one clears the choice.
Flickable {
    id: root

    /// The assessment being answered (a record handle).
    property var assessment

    objectName: "assessment-type-drop-down"
    clip: true
    contentWidth: width
    contentHeight: list.height + 2 * Theme.spacingL
    boundsBehavior: Flickable.StopAtBounds

    AssessmentAnswerModel {
        id: answers
        assessment: root.assessment
    }

    CustomExpansionPanelList {
        id: list

        x: Theme.spacingL
        y: Theme.spacingL
        width: root.width - 2 * Theme.spacingL
        expanded: Array.from({ length: answers.values.count }, (_, i) => i === answers.currentIndex)
        expansionCallback: function(index, wasExpanded) {
            if (wasExpanded)
                answers.clear()
            else
                answers.choose(index)
        }

        headerBuilder: Component {
            Item {
                property int panelIndex: 0
                property bool isExpanded: false
                readonly property string text: answers.values.get(panelIndex).description || "" // qmllint disable unqualified

                objectName: "drop-down-header"
                implicitHeight: Math.max(48, description.implicitHeight + 24)

                Text {
                    id: description
                    x: 16
                    width: parent.width - 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.text
                    wrapMode: Text.WordWrap
                    font: Theme.bodyLarge
                    color: Theme.bodyColor
                }
            }
        }

        body: Component {
            // The picture on white, rounded at the bottom like the card.
            Rectangle {
                property int panelIndex: 0

                objectName: "drop-down-body"
                implicitHeight: 216
                radius: Theme.smallRadius
                color: Theme.surfaceColor

                Rectangle {
                    width: parent.width
                    height: parent.radius
                    color: parent.color
                }

                CachedImage {
                    objectName: "drop-down-image"
                    anchors.fill: parent
                    anchors.margins: Theme.spacingS
                    url: answers.images[parent.panelIndex] || "" // qmllint disable unqualified
                    accessibleName: qsTr("Picture of %1").arg(answers.values.get(parent.panelIndex).description || "") // qmllint disable unqualified
                }
            }
        }
    }
}
