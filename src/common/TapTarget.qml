import QtQuick
import Kinora

// The tap handler of a control: it takes touches over at least the theme's touch target, centred
// on the control, however small the control is drawn.
TapHandler {
    margin: Math.max(0, (Theme.touchTargetSize - Math.min(parent.width, parent.height)) / 2)
}
