import QtQuick
import Kinora

// One prescribed exercise: its picture (or the empty-image placeholder) on a square white tile,
// the one tap target, and its name under it.
Item {
    id: root

    /// The exercise the tile shows, a map of its fields (`name`, `exerciseImage`, …).
    required property var currentPrescribedExecise
    readonly property string name: currentPrescribedExecise.name
    readonly property string image: currentPrescribedExecise.exerciseImage

    signal tapped()

    objectName: "exercise-item"
    width: Theme.exerciseTileSize + 2 * Theme.exerciseTileShadowRoom
    height: card.height + 2 * Theme.exerciseTileShadowRoom + nameText.height

    RoundedContainer {
        id: card
        objectName: "exercise-item-tile"
        // The tour finds a tile by its exercise's name.
        property string text: root.name

        x: Theme.exerciseTileShadowRoom
        y: Theme.exerciseTileShadowRoom
        width: Theme.exerciseTileSize
        height: width
        radius: Theme.mediumRadius
        tappable: true
        onTapped: root.tapped()
        Accessible.name: root.name

        CachedImage {
            anchors.fill: parent
            url: root.image
            fillMode: Image.PreserveAspectCrop
            radius: card.radius
        }
    }

    Text {
        id: nameText
        objectName: "exercise-item-name"
        anchors.top: card.bottom
        anchors.topMargin: Theme.spacingS
        x: Theme.exerciseTileShadowRoom
        width: Theme.exerciseTileSize
        text: root.name
        font: Theme.bodyMedium
        color: Theme.bodyColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
