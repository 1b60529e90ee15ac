import QtQuick
import Kinora

// A blurred drop shadow under its parent (a panel, a button, a circle): a nine-patch of one small
// cached texture, so it costs the same as a picture and needs no shader. Put it inside the item
// that casts it; `radius` is that item's corner radius.
BorderImage {
    id: root

    property real radius: 0
    property real blur: 6
    property real offsetX: 0
    property real offsetY: 3
    property color color: Theme.shadowColor

    // The blur reaches about three standard deviations past the shape.
    readonly property int pad: Math.ceil(3 * (blur * 0.57735 + 0.5))
    // The texture's corner must fit in the item: a circle of 35 gets corners of 17.
    readonly property int corner: parent
        ? Math.max(0, Math.min(Math.ceil(radius), Math.floor((Math.min(parent.width, parent.height) - 1) / 2)))
        : 0

    z: -1
    x: offsetX - pad
    y: offsetY - pad
    width: parent ? parent.width + 2 * pad : 0
    height: parent ? parent.height + 2 * pad : 0
    border.left: pad + corner
    border.right: pad + corner
    border.top: pad + corner
    border.bottom: pad + corner
    horizontalTileMode: BorderImage.Stretch
    verticalTileMode: BorderImage.Stretch
    cache: true
    // Drawn only once it shows and its parent has its size: a hidden shadow, or one whose parent
    // is still being laid out, would draw a texture for nothing. Qt reads the texture of a
    // nine-patch in device pixels, so it is drawn with the screen's pixels to the unit.
    source: visible && parent && parent.width > 0 && parent.height > 0
        ? "image://kinora-shadow/" + corner + "/" + blur + "/" + pad + "/" + String(color).slice(1) + "/"
            + Screen.devicePixelRatio
        : ""
}
