import QtQuick
import QtQuick.Controls
import Kinora

// A full-screen modal dialog about one assessment: its name and a heading in a white card, its
// video with a check mark between two decorative tabs, then an optional primary button and a
// secondary text button. A tap on the backdrop does not close it; the actions given decide what
// closes it.
ModalFrame {
    id: root

    property string title
    property string heading
    property string primaryLabel
    /// The primary button's action; without one the button is not shown.
    property var primaryAction: null
    property string secondaryLabel
    property string videoUrl
    readonly property bool hasPrimary: typeof primaryAction === "function"

    signal secondaryTapped()

    accessibleName: heading
    closePolicy: Popup.NoAutoClose
    // A reader hears the outcome as the dialog comes, before it moves into it.
    onOpened: dialogSaid.announceSoon(root.title.toUpperCase() + " " + root.heading)

    contentItem: Item { // qmllint disable deferred-property-id
        objectName: "assessment-complete-dialog"

        // Placed by anchors rather than a positioner, so the buttons are where they show as soon
        // as the primary one comes or goes.
        Item {
            id: column
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.pageMargin
            height: secondaryButton.y + secondaryButton.height

            RoundedContainer {
                id: card
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(column.width, Math.max(texts.implicitWidth + 2 * Theme.spacingXL, Theme.completeCardMinWidth))
                height: texts.implicitHeight + 2 * Theme.spacingL

                Column {
                    id: texts
                    anchors.centerIn: parent
                    spacing: Theme.spacingXS

                    Text {
                        objectName: "assessment-complete-dialog-title"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, column.width - 2 * Theme.spacingXL)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: root.title
                        font: Theme.allUppercase(Theme.labelSmall)
                        color: Theme.legible(Theme.assessments, card.color)
                    }

                    Text {
                        objectName: "assessment-complete-dialog-heading"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, column.width - 2 * Theme.spacingXL)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: root.heading
                        font: Theme.headlineLarge
                        color: Theme.legible(Theme.kinoraNavy, card.color)
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                }
            }

            Item {
                id: videoRow

                readonly property real tabWidth: 14
                readonly property real cardSize: Math.min(width - 2 * tabWidth - 32, 300)
                readonly property real gap: (width - 2 * tabWidth - cardSize) / 4

                anchors.top: card.bottom
                anchors.topMargin: Theme.spacingXL
                width: parent.width
                height: cardSize

                // Decorative tabs, rounded on the side that faces the card.
                Rectangle {
                    x: videoRow.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: videoRow.tabWidth
                    height: videoRow.cardSize * 0.7
                    color: Theme.surfaceColor
                    radius: 8
                    Rectangle { anchors.left: parent.left; width: parent.width / 2; height: parent.height; color: Theme.surfaceColor }
                }

                Rectangle {
                    id: videoCard
                    objectName: "assessment-complete-dialog-video"
                    x: 2 * videoRow.gap + videoRow.tabWidth
                    width: videoRow.cardSize
                    height: videoRow.cardSize
                    radius: Theme.mediumRadius
                    color: Theme.surfaceColor

                    // The whole video, fitted inside an even white frame, its corners rounded
                    // like the card's. Unnamed, so not read: the card above names the assessment
                    // and the heading says it is complete.
                    CachedVideoPlayerView {
                        anchors.fill: parent
                        anchors.margins: Theme.spacingS
                        radius: videoCard.radius - Theme.spacingS
                        cornerColor: videoCard.color
                        url: root.videoUrl
                    }

                    AssessmentIconStatus {
                        x: parent.width - diameter * 0.7
                        y: -diameter * 0.3
                        diameter: Theme.iconSizeL
                    }
                }

                Rectangle {
                    x: 3 * videoRow.gap + videoRow.tabWidth + videoRow.cardSize
                    anchors.verticalCenter: parent.verticalCenter
                    width: videoRow.tabWidth
                    height: videoRow.cardSize * 0.7
                    color: Theme.surfaceColor
                    radius: 8
                    Rectangle { anchors.right: parent.right; width: parent.width / 2; height: parent.height; color: Theme.surfaceColor }
                }
            }

            PrimaryButton {
                id: primaryButton
                objectName: "assessment-complete-dialog-primary"
                anchors.top: videoRow.bottom
                anchors.topMargin: Theme.spacingXL
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.hasPrimary
                label: root.primaryLabel
                color: Theme.assessments
                action: function() {
                    const act = root.primaryAction
                    if (root.hasPrimary)
                        act()
                }
            }

            // Flat, on the dimmed backdrop: its label is deepened until it reads there.
            FlatTextButton {
                id: secondaryButton
                objectName: "assessment-complete-dialog-secondary"
                anchors.top: root.hasPrimary ? primaryButton.bottom : videoRow.bottom
                anchors.topMargin: root.hasPrimary ? Theme.spacingM : Theme.spacingXL
                anchors.horizontalCenter: parent.horizontalCenter
                label: root.secondaryLabel
                color: Theme.assessments
                background: Theme.scrimColor
                onTapped: root.secondaryTapped()
            }
        }

        Announcement {
            id: dialogSaid
        }
    }
}
