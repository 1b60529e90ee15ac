import QtQuick
import QtQuick.Controls.Basic
import Kinora

// A range slider from 0 to `maximum` in whole steps: a thick rounded track, its active part a
// gradient into the primary colour, and round primary handles with a pair of arrows. Moving a
// handle emits `dragging([first, second])`, releasing it `dragCompleted`.
// Given a single value (`values: [3]`) it is a plain slider: one handle, the active part from 0
// up to it, and the signals carry `[value]`.
RangeSlider {
    id: root

    property var values: [0, 0]
    property real maximum: 100
    readonly property real handleSize: 32
    readonly property bool single: values.length === 1

    /// What the slider sets, for screen readers.
    property string label: qsTr("Slider")

    signal dragging(var values)
    signal dragCompleted(var values)

    objectName: "custom-slider"
    Accessible.role: Accessible.Slider
    Accessible.name: label
    from: 0
    to: maximum
    stepSize: 1
    snapMode: RangeSlider.SnapAlways
    first.value: single || values.length === 0 ? 0 : values[0]
    second.value: single ? values[0] : values.length > 1 ? values[1] : 0
    implicitWidth: 300
    implicitHeight: handleSize * 1.3 + 8
    leftPadding: handleSize / 2
    rightPadding: handleSize / 2

    function currentValues() { return single ? [second.value] : [first.value, second.value] }

    // An arrow key moves the focused handle (a single slider's only one) by a step, as a drag
    // that ends there would.
    function stepBy(delta) {
        const node = single || !first.handle.activeFocus ? second : first
        const before = node.value
        if (delta > 0)
            node.increase()
        else
            node.decrease()
        if (node.value === before)
            return
        dragging(currentValues())
        dragCompleted(currentValues())
    }

    Keys.onPressed: (event) => {
        if (event.modifiers !== Qt.NoModifier)
            return
        if (event.key === Qt.Key_Left || event.key === Qt.Key_Down)
            stepBy(-1)
        else if (event.key === Qt.Key_Right || event.key === Qt.Key_Up)
            stepBy(1)
        else
            return
        event.accepted = true
    }
    first.onMoved: dragging(currentValues())
    second.onMoved: dragging(currentValues())
    first.onPressedChanged: if (!first.pressed) dragCompleted(currentValues())
    second.onPressedChanged: if (!second.pressed) dragCompleted(currentValues())

    background: Rectangle { // qmllint disable deferred-property-id
        id: track
        x: root.leftPadding
        y: root.topPadding + root.availableHeight / 2 - height / 2
        width: root.availableWidth
        height: 24
        radius: Math.min(Theme.bigRadius, height / 2)
        color: Theme.sliderTrackColor

        SoftShadow {
            radius: track.radius
            blur: 6
            offsetY: 3
        }

        Rectangle {
            x: root.first.visualPosition * parent.width
            width: (root.second.visualPosition - root.first.visualPosition) * parent.width
            height: parent.height
            radius: parent.radius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.sliderTrackColor }
                GradientStop { position: 1; color: Theme.primary }
            }
        }
    }

    // A single-value slider keeps its first handle at 0, out of sight and out of reach.
    first.handle: SliderHandle {
        objectName: "custom-slider-first-handle"
        visible: !root.single
        size: root.single ? 0 : root.handleSize
        pressed: root.first.pressed
        x: root.leftPadding + root.first.visualPosition * root.availableWidth - width / 2
        y: root.topPadding + root.availableHeight / 2 - height / 2
    }

    FocusRing {
        handlesKeys: false
        radius: height / 2
    }

    second.handle: SliderHandle {
        objectName: "custom-slider-second-handle"
        size: root.handleSize
        pressed: root.second.pressed
        x: root.leftPadding + root.second.visualPosition * root.availableWidth - width / 2
        y: root.topPadding + root.availableHeight / 2 - height / 2
    }
}
