import QtQuick
import Kinora

// The question of an assessment, centred, as styled text whose side word is already coloured.
Text {
    objectName: "assessment-question"
    textFormat: Text.StyledText
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
    font: Theme.headlineMedium
    color: Theme.textColor
    Accessible.role: Accessible.StaticText
    Accessible.name: text.replace(/<[^>]*>/g, "")
}
