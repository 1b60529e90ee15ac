pragma ComponentBehavior: Bound

import QtQuick
import Kinora

// One panel of a CustomExpansionPanelList: a beige card whose header row (the header view and a
// status icon) is one tap target, and whose body opens below it while the panel is expanded.
//
// `headerBuilder` and `body` are components; the items they make may declare `panelIndex` and
// (the header) `isExpanded`, which the panel keeps up to date. A tap on the header row emits
// `headerTapped(index, isExpanded)` with the flag as it was at the tap; the panel itself never
// changes `isExpanded`.
Item {
    id: root

    // The text a header view shows, if it has one (headers are made by the owner).
    function headerText(view) {
        const key = "text"
        return view && view[key] !== undefined ? String(view[key]) : ""
    }

    property int index: 0
    property bool isExpanded: false
    property Component headerBuilder: null
    property Component body: null

    signal headerTapped(int index, bool wasExpanded)

    readonly property real radius: Theme.smallRadius
    // Material's fast-out-slow-in curve.
    readonly property var fastOutSlowIn: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]

    objectName: "custom-expansion-panel"
    implicitWidth: parent ? parent.width : 360
    implicitHeight: card.height + 8

    function bindPanel(item, withExpanded) {
        if (!item)
            return
        if ("panelIndex" in item)
            item.panelIndex = Qt.binding(function() { return root.index })
        if (withExpanded && "isExpanded" in item)
            item.isExpanded = Qt.binding(function() { return root.isExpanded })
    }

    Rectangle {
        id: card
        objectName: "custom-expansion-panel-card"
        y: 4
        width: root.width
        height: header.height + bodyArea.height
        radius: root.radius
        color: Theme.kinoraBeige

        // Elevation 3.
        SoftShadow {
            radius: card.radius
            blur: 8
            offsetY: 3
            color: Theme.shadowColor
        }

        Item {
            id: header
            objectName: "custom-expansion-panel-header"
            width: parent.width
            height: headerBox.height

            Accessible.role: Accessible.Button
            Accessible.name: root.headerText(headerLoader.item) || qsTr("Panel %1").arg(root.index)
            Accessible.onPressAction: root.headerTapped(root.index, root.isExpanded)
            // The open panel is the chosen one.
            Accessible.checkable: true
            Accessible.checked: root.isExpanded
            ReaderState.expandable: true
            ReaderState.expanded: root.isExpanded

            // The touch feedback: rounded like the card, with square lower corners while the body
            // is open below.
            Rectangle {
                anchors.fill: parent
                radius: root.radius
                color: Theme.inkColor
                opacity: tap.pressed ? 1 : 0

                Behavior on opacity {
                    NumberAnimation { duration: Theme.pressDuration }
                }

                Rectangle {
                    visible: root.isExpanded
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: root.radius
                    color: parent.color
                }
            }

            Item {
                id: headerBox
                width: parent.width - statusIcon.width - 8
                height: Math.max(48, headerLoader.item ? (headerLoader.item as Item).implicitHeight : 0)

                Behavior on height {
                    NumberAnimation { duration: Theme.expandDuration; easing.type: Easing.Bezier; easing.bezierCurve: root.fastOutSlowIn }
                }

                Loader {
                    id: headerLoader
                    objectName: "custom-expansion-panel-header-view"
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: root.headerBuilder
                    onLoaded: root.bindPanel(item, true)
                }
            }

            // The status: an arrow while closed, a green check while open. The incoming icon grows
            // from nothing while turning from three quarters of a turn to a full turn; the
            // outgoing one does the reverse.
            Item {
                id: statusIcon
                width: Theme.iconSizeL
                height: Theme.iconSizeL
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingS
                anchors.verticalCenter: parent.verticalCenter

                Repeater {
                    model: [
                        { name: "custom-expansion-panel-arrow", path: "assets/icon_arrow_down.svg", open: false },
                        { name: "custom-expansion-panel-check", path: "assets/icon_check.svg", open: true }
                    ]

                    SvgIcon {
                        id: icon

                        required property var modelData
                        property real shown: root.isExpanded === modelData.open ? 1 : 0

                        objectName: modelData.name
                        anchors.fill: parent
                        path: modelData.path
                        color: modelData.open ? Theme.checkColor : Theme.iconsColor
                        visible: shown > 0
                        scale: shown
                        rotation: 270 + 90 * shown

                        Behavior on shown {
                            NumberAnimation { duration: 350 }
                        }
                    }
                }
            }

            FocusRing {
                radius: root.radius
                onActivated: root.headerTapped(root.index, root.isExpanded)
            }

            TapTarget {
                id: tap
                onTapped: root.headerTapped(root.index, root.isExpanded)
            }
        }

        // The body cross-fades with nothing: the outgoing view fades in the first 60 % of the
        // time, the incoming one in the last 60 %, while the height follows.
        Item {
            id: bodyArea
            objectName: "custom-expansion-panel-body"
            anchors.top: header.bottom
            width: parent.width
            height: root.isExpanded ? bodyLoader.height : 0
            clip: true

            Behavior on height {
                NumberAnimation { duration: Theme.expandDuration; easing.type: Easing.Bezier; easing.bezierCurve: root.fastOutSlowIn }
            }

            Loader {
                id: bodyLoader
                objectName: "custom-expansion-panel-body-view"
                width: parent.width
                active: root.isExpanded || bodyArea.height > 0
                sourceComponent: root.body
                onLoaded: root.bindPanel(item, false)

                // Time through the cross-fade, 0 (closed) to 1 (open), linear.
                property real fade: root.isExpanded ? 1 : 0
                opacity: root.isExpanded
                    ? Theme.fastOutSlowIn(Math.max(0, (fade - 0.4) / 0.6))
                    : 1 - Theme.fastOutSlowIn(Math.min(1, (1 - fade) / 0.6))

                Behavior on fade {
                    NumberAnimation { duration: Theme.expandDuration }
                }
            }
        }
    }
}
