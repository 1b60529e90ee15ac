import QtQuick
import Kinora

// The loaded health score: the header, the score card with its ring, and the body segments with
// their flags. "SEE ALL" (shown above four flags) expands the list: the header folds away and the
// card shrinks, both over 500 ms; "SEE LESS" brings them back with the short list.
StackedPageFrame {
    id: root

    required property int score
    /// The flags shown now: maps with `label` and `color`.
    required property var bodyFlags
    required property int totalBodyFlags
    property bool expanded: false

    /// Asks for all flags (`showAll`) or the short list.
    signal listRequested(bool showAll)

    readonly property int resizeDuration: 500

    function toggleList() {
        expanded = !expanded
        listRequested(expanded)
    }

    objectName: "health-score-content"
    backgroundColor: Theme.tint(Theme.kinoraNavy, 0.1)
    sheetTop: 200
    showFooter: false

    Flickable {
        id: scroller
        objectName: "health-score-scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 24
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: scroller.width

            // The header folds to nothing while expanded.
            Item {
                id: header
                objectName: "health-score-header"
                width: parent.width
                height: root.expanded ? 0 : headerContent.implicitHeight
                clip: true
                visible: height > 0

                Behavior on height {
                    NumberAnimation { duration: root.resizeDuration }
                }

                Column {
                    id: headerContent
                    width: parent.width

                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: 24
                        fillMode: Image.PreserveAspectFit
                        source: "image://kinora-asset/assets/kinora_logo_small.png"
                        sourceSize.height: 24
                        smooth: true
                        Accessible.role: Accessible.Graphic
                        Accessible.name: "kinora"
                    }

                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: title.implicitWidth
                        height: title.implicitHeight

                        Text {
                            y: 1
                            text: title.text
                            font: title.font
                            color: Theme.shadowColor
                            Accessible.ignored: true
                        }

                        Text {
                            id: title
                            objectName: "health-score-title"
                            text: qsTr("Health Score")
                            font: Theme.headlineLarge
                            color: Theme.kinoraNavy
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                    }

                    Item { width: 1; height: 24 }
                }
            }

            RoundedContainer {
                id: card
                objectName: "health-score-card"
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.expanded ? 200 : 275
                height: root.expanded ? 180 : 235
                // Not a panel to a reader: the score inside is read on its own.
                Accessible.ignored: true

                Behavior on width {
                    NumberAnimation { duration: root.resizeDuration }
                }
                Behavior on height {
                    NumberAnimation { duration: root.resizeDuration }
                }

                ScoreRing {
                    id: ring
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: root.expanded ? 16 : 24
                    width: root.expanded ? 130 : 180
                    height: width
                    lineWidth: root.expanded ? 24 : 36
                    progress: root.score / 100

                    Behavior on width {
                        NumberAnimation { duration: root.resizeDuration }
                    }
                    Behavior on y {
                        NumberAnimation { duration: root.resizeDuration }
                    }

                    Item {
                        anchors.centerIn: parent
                        width: scoreText.implicitWidth
                        height: scoreText.implicitHeight

                        Text {
                            y: 1
                            text: scoreText.text
                            font: scoreText.font
                            color: Theme.shadowColor
                            Accessible.ignored: true
                        }

                        Text {
                            id: scoreText
                            objectName: "health-score-value"
                            text: String(root.score)
                            font: root.expanded ? Theme.displaySmall : Theme.displayLarge
                            color: Theme.kinoraNavy
                            Accessible.role: Accessible.StaticText
                            Accessible.name: qsTr("Health score %1 out of 100").arg(root.score)
                        }
                    }
                }

                Text {
                    objectName: "health-score-out-of"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: Theme.spacingM
                    text: "/100"
                    font: Theme.labelMedium
                    color: Theme.kinoraNavy
                    Accessible.ignored: true
                }
            }

            Item {
                width: 1
                height: root.expanded ? 0 : 24
            }

            Item {
                objectName: "body-segments-row"
                x: Theme.pageMargin
                width: parent.width - 2 * Theme.pageMargin
                height: Math.max(50, heading.implicitHeight)

                // A longer heading wraps before it reaches the see-all button.
                Text {
                    id: heading
                    objectName: "body-segments-heading"
                    anchors.left: parent.left
                    anchors.right: seeAll.visible ? seeAll.left : parent.right
                    anchors.rightMargin: seeAll.visible ? Theme.spacingS : 0
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Body Segments")
                    font: Theme.headlineSmall
                    color: Theme.kinoraNavy
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                SeeAllButton {
                    id: seeAll
                    objectName: "see-all-button"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.totalBodyFlags > 4
                    expanded: root.expanded
                    onClicked: root.toggleList()
                }
            }

            Column {
                objectName: "body-flags"
                x: Theme.pageMargin
                width: parent.width - 2 * Theme.pageMargin
                spacing: Theme.spacingS

                Repeater {
                    model: root.bodyFlags

                    BodyFlagItem {
                        required property var modelData
                        width: parent.width
                        label: modelData.label
                        flagColor: modelData.color
                        flag: modelData.flag || ""
                    }
                }
            }
        }
    }
}
