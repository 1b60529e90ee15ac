import QtQuick
import Kinora

// Inline components below use this file's ids; qmllint (Qt 6.4) cannot follow ids into them,
// so those lines carry "qmllint disable unqualified".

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
        model: layout.elements

        Item {
            id: element

            required property bool isGap
            required property int panelIndex
            required property string key

            objectName: isGap ? "custom-expansion-panel-gap" : "custom-expansion-panel-slot"
            width: root.width // qmllint disable unqualified
            height: isGap ? 16 : (panel.item ? (panel.item as Item).implicitHeight : 0)

            Loader {
                id: panel
                active: !element.isGap
                width: parent.width
                sourceComponent: CustomExpansionPanel {
                    index: element.panelIndex // qmllint disable unqualified
                    isExpanded: !!root.expanded[element.panelIndex] // qmllint disable unqualified
                    headerBuilder: root.headerBuilder // qmllint disable unqualified
                    body: root.body // qmllint disable unqualified
                    onHeaderTapped: function(index, wasExpanded) {
                        if (typeof root.expansionCallback === "function")
                            root.expansionCallback(index, wasExpanded)
                    }
                }
            }
        }
    }
}
