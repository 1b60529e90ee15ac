pragma ComponentBehavior: Bound

import QtQuick
import Kinora

// A scrollable list of expandable cards of which at most `maxOpen` are open: opening one closes
// the card opened before. `tile` makes card i; it is created with its `index` and its
// `controller`, and the list answers its taps.
ListView {
    id: root

    property int count: 0
    property int maxOpen: 1
    property Component tile: null
    readonly property var openCards: cards.openCards

    function controllerAt(index) { return cards.controllerAt(index) }

    objectName: "expanded-tile-list"
    clip: true
    model: cards.count
    boundsBehavior: Flickable.StopAtBounds

    ExpandedTileListModel {
        id: cards
        count: root.count
        maxOpen: root.maxOpen
    }

    delegate: Item {
        id: slot
        required property int index
        property Item card: null

        width: ListView.view ? ListView.view.width : 0
        height: card ? card.implicitHeight : 0

        Component.onCompleted: {
            if (!root.tile)
                return
            card = root.tile.createObject(slot, { index: slot.index, controller: cards.controllerAt(slot.index) })
            if (!card)
                return
            card.width = Qt.binding(function() { return slot.width })
            card.objectName = "expanded-tile-" + slot.index
            card.tapped.connect(function() { cards.cardToggled(slot.index) })
        }
    }
}
