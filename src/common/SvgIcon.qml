import QtQuick
import Kinora

// An SVG asset ("assets/icon_close.svg") tinted in one colour, or in its own colours when not
// `tinted`, rendered at the size it is shown.
Image {
    id: root

    property string path
    property color color: Theme.iconsColor
    property bool tinted: true

    fillMode: Image.PreserveAspectFit
    cache: true
    // In units: Qt asks the provider for the source size times the screen's device pixel ratio.
    sourceSize.width: Math.ceil(width)
    sourceSize.height: Math.ceil(height)
    source: path === "" || width <= 0 || height <= 0
        ? ""
        : "image://kinora-icon/" + (tinted ? String(color).slice(1) : "original") + "/" + path
}
