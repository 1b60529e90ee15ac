import QtQuick
import Kinora

// A picture that keeps the rounded corners of the frame it fills: a network picture (`url`,
// through the file cache) or one of the module's own (`asset`), cropped to fill its box or fitted
// into it (`fillMode`). The corners are cut once, when the picture is decoded for the box, so a
// list of them draws as cheaply as square pictures and on every renderer.
Image {
    id: root

    property string url
    property string asset
    property real radius: 0
    readonly property bool crop: fillMode === Image.PreserveAspectCrop

    asynchronous: true
    fillMode: Image.PreserveAspectCrop
    sourceSize.width: Math.ceil(width)
    sourceSize.height: Math.ceil(height)
    // Asked for only once the box has its size, so a picture is not decoded twice.
    source: width <= 0 || height <= 0 ? ""
        : url !== "" ? ImageSources.shaped(url, radius, width, height, crop)
        : asset !== "" ? ImageSources.shapedAsset(asset, radius, width, height, crop)
        : ""
}
