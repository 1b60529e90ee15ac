import QtQuick
import Kinora

// The question of an assessment, centred, with the side word in the assessments colour. `runs`
// are {text, styled} pieces; the styled one is the side word.
Text {
    id: root

    property var runs: []

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    objectName: "assessment-question"
    textFormat: Text.StyledText
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    font: Theme.headlineMedium
    color: Theme.textColor
    text: {
        let html = ""
        for (const run of runs) {
            html += run.styled
                ? "<font color=\"" + Theme.assessments + "\">" + escaped(run.text) + "</font>"
                : escaped(run.text)
        }
        return html
    }
}
