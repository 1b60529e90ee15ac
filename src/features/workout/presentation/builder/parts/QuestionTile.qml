import QtQuick
import QtQuick.Layouts
import Kinora

// One question of the session builder as an expandable tile: its icon, type and chosen answers
// in the header (with a check mark once answered), and when open the question and its answers.
ExpandedTile {
    id: root

    property var questions: []
    readonly property var question: index < questions.length ? questions[index] : ({})
    readonly property var answers: question.answers || []
    readonly property size buttonSize: question.type === "Equipment" ? Qt.size(140, 40)
        : question.type === "Body Area" ? Qt.size(350, 53)
        : question.type === "Focus" ? Qt.size(93, 166) : Qt.size(75, 75)

    signal answerTapped(int questionIndex, int answerIndex)

    tileEnabled: question.enabled === true
    headerName: question.type || ""

    title: RowLayout {
        spacing: 12

        SvgIcon {
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            Layout.alignment: Qt.AlignTop
            path: root.question.icon || "" // qmllint disable unqualified
        }

        Text {
            objectName: "question-tile-title"
            Layout.alignment: Qt.AlignTop
            text: root.question.type || "" // qmllint disable unqualified
            font: Theme.titleLarge
            color: Theme.headingColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            objectName: "question-tile-summary"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop | Qt.AlignRight
            text: root.question.answersSelected || "" // qmllint disable unqualified
            font: Theme.bodyMedium
            color: Theme.textColor
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
        }
    }

    trailing: Item {
        implicitWidth: 25
        implicitHeight: 25

        AssessmentIconStatus {
            anchors.centerIn: parent
            diameter: 25
            visible: (root.question.answersSelected || "") !== "" // qmllint disable unqualified
        }
    }

    content: Column {
        spacing: 12

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.dividerColor
        }

        Text {
            width: parent.width
            text: root.question.question || "" // qmllint disable unqualified
            font: Theme.bodyMedium
            color: Theme.textColor
            wrapMode: Text.WordWrap
        }

        Flow {
            width: parent.width
            spacing: 8

            Repeater {
                model: root.answers // qmllint disable unqualified

                CustomRectableButton {
                    required property var modelData
                    required property int index

                    objectName: "answer-button"
                    width: Math.min(root.buttonSize.width, parent.width) // qmllint disable unqualified
                    height: root.buttonSize.height // qmllint disable unqualified
                    text: modelData.description
                    selected: modelData.selected === true
                    onTapped: root.answerTapped(root.index, index) // qmllint disable unqualified
                }
            }
        }
    }
}
