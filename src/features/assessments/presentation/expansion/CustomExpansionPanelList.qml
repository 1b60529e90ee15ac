import QtQuick
import Kinora

// A column of expandable panels (CustomExpansionPanel), one per flag of `expanded`, with a gap
// of 16 setting each open panel apart from its closed neighbours. Every panel is made from
// `headerBuilder` and `body` (see CustomExpansionPanel).
//
// The list keeps no state: a tap on the header of panel i calls `expansionCallback(i, wasExpanded)`
// and a panel opens or closes only when the owner gives new flags. The elements are keyed, so a
// panel's view stays (and animates) when the flags change.
Column {
    id: root

    property var expanded: []
    property Component headerBuilder: null
    property Component body: null
    property var expansionCallback: null

    objectName: "custom-expansion-panel-list"

    ExpansionPanelLayoutModel {
        id: layout
        expanded: root.expanded
    }

    Repeater {
        model: layout

        Item {
            id: element

            required property bool isGap
            required property int panelIndex
            required property string key

            objectName: isGap ? "custom-expansion-panel-gap" : "custom-expansion-panel-slot"
            width: root.width
            height: isGap ? 16 : (panel.item ? panel.item.implicitHeight : 0)

            Loader {
                id: panel
                active: !element.isGap
                width: parent.width
                sourceComponent: CustomExpansionPanel {
                    index: element.panelIndex
                    isExpanded: !!root.expanded[element.panelIndex]
                    headerBuilder: root.headerBuilder
                    body: root.body
                    onHeaderTapped: function(index, wasExpanded) {
                        if (typeof root.expansionCallback === "function")
                            root.expansionCallback(index, wasExpanded)
                    }
                }
            }
        }
    }
}
