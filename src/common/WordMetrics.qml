import QtQuick

// How wide the widest word of `text` is in `font`: the least width a box that wraps the text needs
// to break it only between words.
FontMetrics {
    id: root

    property string text

    function widest(text, font) {
        // `font` is passed so that the width follows a new text style.
        return font ? text.split(/\s+/).reduce((width, word) => Math.max(width, root.advanceWidth(word)), 0) : 0
    }

    readonly property real widestWord: widest(text, font)
}
