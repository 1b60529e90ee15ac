import QtQuick
import Kinora

// One placeholder shape: white on its own, base colour and sweeping band inside a `Shimmer`.
Rectangle {
    id: root

    property Shimmer shimmer: null
    // The band's colour at a point of the shimmer (0 left edge, 1 right edge).
    function shade(at) {
        const half = shimmer.bandWidth / 2
        const centre = -half + shimmer.phase * (1 + shimmer.bandWidth)
        const t = Math.max(0, 1 - Math.abs(at - centre) / half)
        return Qt.rgba(shimmer.baseColor.r + (shimmer.highlightColor.r - shimmer.baseColor.r) * t,
                       shimmer.baseColor.g + (shimmer.highlightColor.g - shimmer.baseColor.g) * t,
                       shimmer.baseColor.b + (shimmer.highlightColor.b - shimmer.baseColor.b) * t, 1)
    }
    // Left and right edge of this shape on the shimmer's 0..1 scale.
    readonly property real leftEdge: shimmer && shimmer.width > 0 && shimmer.phase >= 0
        ? mapToItem(shimmer, 0, 0).x / shimmer.width : 0
    readonly property real rightEdge: shimmer && shimmer.width > 0 ? leftEdge + width / shimmer.width : 1

    color: shimmer ? shade((leftEdge + rightEdge) / 2) : Theme.surfaceColor
    gradient: shimmer ? band : null

    // The band's piecewise-linear profile sampled at the shape's edges and at its three corners,
    // so the gradient matches the band exactly.
    Gradient {
        id: band
        orientation: Gradient.Horizontal
        readonly property real span: Math.max(1e-6, root.rightEdge - root.leftEdge)
        readonly property real half: root.shimmer ? root.shimmer.bandWidth / 2 : 0
        readonly property real centre: root.shimmer ? -half + root.shimmer.phase * (1 + root.shimmer.bandWidth) : 0
        function local(at) { return Math.min(1, Math.max(0, (at - root.leftEdge) / span)) }
        function sample(position) { return root.shimmer ? root.shade(root.leftEdge + position * span) : Theme.surfaceColor }

        GradientStop { position: 0; color: band.sample(0) }
        GradientStop { position: band.local(band.centre - band.half); color: band.sample(band.local(band.centre - band.half)) }
        GradientStop { position: band.local(band.centre); color: band.sample(band.local(band.centre)) }
        GradientStop { position: band.local(band.centre + band.half); color: band.sample(band.local(band.centre + band.half)) }
        GradientStop { position: 1; color: band.sample(1) }
    }

    Component.onCompleted: {
        for (let p = parent; p; p = p.parent) {
            if (p.isShimmer === true) {
                shimmer = p
                return
            }
        }
    }
}
