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
    readonly property size buttonSize: question.type === "Equipment" ? Theme.builderEquipmentAnswerSize
        : question.type === "Body Area" ? Theme.builderBodyAreaAnswerSize
        : question.type === "Focus" ? Theme.builderFocusAnswerSize : Theme.builderAnswerSize

    signal answerTapped(int questionIndex, int answerIndex)

    tileEnabled: question.enabled === true
    headerName: question.title || ""
    headerDescription: question.answersSelected || ""

    // The chosen answers sit beside the type while both fit on the line (one line per answer),
    // and under it when they do not, so an answer never wraps into what reads as two.
    title: GridLayout {
        id: header

        readonly property bool sideBySide: typeText.implicitWidth + summaryText.implicitWidth + Theme.builderTileIconSize
                                           + 2 * columnSpacing <= width

        columns: sideBySide ? 3 : 2
        columnSpacing: Theme.spacingM
        rowSpacing: Theme.spacingXS

        SvgIcon {
            Layout.preferredWidth: Theme.builderTileIconSize
            Layout.preferredHeight: Theme.builderTileIconSize
            Layout.alignment: Qt.AlignTop
            Layout.rowSpan: header.sideBySide ? 1 : 2
            path: root.question.icon || "" // qmllint disable unqualified
        }

        Text {
            id: typeText
            objectName: "question-tile-title"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: !header.sideBySide
            text: root.question.title || "" // qmllint disable unqualified
            font: Theme.titleLarge
            color: Theme.headingColor
            wrapMode: Text.Wrap
            // The tile's button is named by it: read once, there.
            Accessible.ignored: true
        }

        Text {
            id: summaryText
            objectName: "question-tile-summary"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop | Qt.AlignRight
            text: root.question.answersSelected || "" // qmllint disable unqualified
            visible: text !== ""
            font: Theme.bodyMedium
            color: Theme.textColor
            horizontalAlignment: header.sideBySide ? Text.AlignRight : Text.AlignLeft
            wrapMode: Text.Wrap
            // Plain text to a reader: the tile's button reads it as its description.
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
            Accessible.role: Accessible.StaticText
            Accessible.name: text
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
                    // Wider for a word that a larger style makes longer than the box, up to the row.
                    width: Math.min(Math.max(root.buttonSize.width, naturalWidth), parent.width) // qmllint disable unqualified
                    minimumHeight: root.buttonSize.height // qmllint disable unqualified
                    text: modelData.description
                    selected: modelData.selected === true
                    onTapped: root.answerTapped(root.index, index) // qmllint disable unqualified
                }
            }
        }
    }
}
