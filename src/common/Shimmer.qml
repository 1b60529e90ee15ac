import QtQuick
import Kinora

// The shimmering effect of loading views: the placeholder shapes inside it (`ShimmerBox`es) are
// drawn in the base colour with a lighter band sweeping across the whole area. Each shape paints
// its own share of the band, so no mask or shader is involved.
Item {
    id: root

    default property alias content: shapes.data
    property color baseColor: Theme.shimmerBaseColor
    property color highlightColor: Theme.shimmerHighlightColor
    property int period: 1500
    // Where the band is: 0 enters at the left, 1 leaves at the right.
    property real phase
    // Width of the band, as a part of the shimmer's width.
    property real bandWidth: 0.4
    // Off, the band stays where `phase` puts it (for still pictures).
    property bool animated: true
    readonly property bool isShimmer: true
    // Whether the band is moving now: only while the shimmer shows in a window that shows. A host
    // that keeps its window hidden while the first answers come in would otherwise run every
    // placeholder's bindings 60 times a second for nothing.
    readonly property bool sweeping: sweep.running

    objectName: "shimmer"
    implicitWidth: shapes.childrenRect.width
    implicitHeight: shapes.childrenRect.height

    NumberAnimation on phase {
        id: sweep
        from: 0
        to: 1
        duration: root.period
        loops: Animation.Infinite
        running: root.visible && root.animated && root.Window.visibility !== Window.Hidden
    }

    Column {
        id: shapes
        width: parent.width
    }
}
