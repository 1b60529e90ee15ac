import QtQuick

// How wide the widest word of `text` is in `font`: the least width a box that wraps the text needs
// to break it only between words.
FontMetrics {
    id: root

    property string text
    /// A width the caller takes in any case, as in `Math.max(floor, widestWord)`: a word that
    /// cannot be wider is not measured (and counts as 0), so a list of short names shapes no text.
    property real floor: 0

    function widest(text, font, floor) {
        if (!font)
            return 0
        // No letter is wider than the font's widest character; a margin covers kerning.
        const perLetter = root.maximumCharacterWidth * 1.2 + Math.max(0, font.letterSpacing)
        return text.split(/\s+/).reduce(
            (width, word) => word.length * perLetter <= floor ? width : Math.max(width, root.advanceWidth(word)), 0)
    }

    // `font` is passed so that the width follows a new text style.
    readonly property real widestWord: widest(text, font, floor)
}
