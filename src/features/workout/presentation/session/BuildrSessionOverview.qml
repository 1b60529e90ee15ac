import QtQuick
import QtQuick.Layouts
import Kinora

// The route "/buildr-session-overview": the generated workout's body area, name, four facts,
// description, how much of it is ready offline, its blocks of exercises (each with its video),
// and "GET STARTED".
Rectangle {
    id: root

    property var page: ({})

    // The overview's texts: areaOfBody, title, duration, exercises, modality, equipment, description.
    readonly property var facts: viewModel.facts

    objectName: "buildr-session-overview"
    color: Theme.tint(Theme.sessionBuilder, 0.1)
    clip: true

    BuildrSessionOverviewModel {
        id: viewModel
        page: root.page
    }

    Rectangle {
        y: 88
        width: parent.width
        height: root.height + radius
        radius: Theme.mediumRadius
        color: Theme.sheetColor
    }

    // The facts scroll with the exercises; rows are made only for the blocks' headings and
    // exercises in view.
    ListView {
        id: scroller
        objectName: "overview-list"
        anchors.top: parent.top
        anchors.bottom: bottomBar.top
        width: parent.width
        bottomMargin: 24
        spacing: Theme.spacingM
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: viewModel.rows

        // A list keeps its first row in place when its header grows (the facts arriving), which
        // would scroll the top of the page out of sight; until the user moves it, it stays at the top.
        property bool moved: false
        onMovementStarted: moved = true

        header: Column {
            x: Theme.pageMargin
            onHeightChanged: if (!scroller.moved) scroller.positionViewAtBeginning() // qmllint disable unqualified
            width: scroller.width - 2 * Theme.pageMargin // qmllint disable unqualified
            topPadding: 36
            bottomPadding: Theme.spacingM
            spacing: Theme.spacingL

            Item {
                width: parent.width
                height: 48

                CircleIconButton {
                    objectName: "overview-back-button"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: KinoraNavigation.canPop()
                    icon: "assets/icon_arrow_back.svg"
                    size: Theme.iconSizeL
                    Accessible.name: qsTr("Back")
                    onTapped: KinoraNavigation.pop()
                }
            }

            ShadowedTitle {
                objectName: "overview-area-of-body"
                width: parent.width
                text: root.facts.areaOfBody || "" // qmllint disable unqualified
                font: Theme.allUppercase(Theme.labelSmall)
                color: Theme.headingColor
            }

            ShadowedTitle {
                objectName: "overview-title"
                width: parent.width
                text: root.facts.title || "" // qmllint disable unqualified
                font: Theme.headlineMedium
                color: Theme.headingColor
            }

            GridLayout {
                id: factGrid
                width: parent.width
                // Two to a row, or one when a word of a fact would not fit half the row.
                columns: Theme.iconSizeM + Theme.spacingS + 2 * Theme.spacingM + factWords.widestWord <= (width - columnSpacing) / 2 ? 2 : 1
                columnSpacing: Theme.spacingM
                rowSpacing: Theme.spacingM

                WordMetrics {
                    id: factWords
                    text: [root.facts.duration, root.facts.exercises, root.facts.modality, root.facts.equipment].join(" ") // qmllint disable unqualified
                    font: Theme.bodyMedium
                }

                Repeater {
                    model: [
                        { icon: "assets/clock_icon.svg", text: root.facts.duration || "", what: qsTr("Duration"), name: "overview-duration" }, // qmllint disable unqualified
                        { icon: "assets/stat_icon.svg", text: root.facts.exercises || "", what: qsTr("Exercises"), name: "overview-exercises" }, // qmllint disable unqualified
                        { icon: "assets/type_icon.svg", text: root.facts.modality || "", what: qsTr("Type"), name: "overview-modality" }, // qmllint disable unqualified
                        { icon: "assets/weight_icon.svg", text: root.facts.equipment || "", what: qsTr("Equipment"), name: "overview-equipment" } // qmllint disable unqualified
                    ]

                    RoundedContainer {
                        id: factCard

                        required property var modelData

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                        Layout.minimumHeight: fact.implicitHeight + 32
                        radius: Theme.smallRadius
                        // One text to a reader, not a panel around a label.
                        Accessible.role: Accessible.StaticText
                        Accessible.name: fact.accessibleText

                        IconLabel {
                            id: fact
                            objectName: factCard.modelData.name
                            x: Theme.spacingM
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 24
                            icon: factCard.modelData.icon
                            text: factCard.modelData.text
                            // The icon says which fact it is; a reader hears it said.
                            accessibleText: factCard.modelData.what + ": " + factCard.modelData.text
                            iconSize: Theme.iconSizeM
                            Accessible.ignored: true
                        }
                    }
                }
            }

            OfflineReadinessBar {
                objectName: "overview-offline"
                width: parent.width
                readiness: viewModel.offline // qmllint disable unqualified
            }

            Text {
                objectName: "overview-description"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                width: parent.width
                text: root.facts.description || "" // qmllint disable unqualified
                font: Theme.bodyMedium
                color: Theme.textColor
                wrapMode: Text.WordWrap
            }
        }

        // A block's heading, or one exercise of the block above it.
        delegate: Item {
            id: row

            required property bool heading
            required property string blockName
            required property string exerciseName
            required property string imageUrl
            required property string videoUrl

            x: Theme.pageMargin
            width: ListView.view.width - 2 * Theme.pageMargin
            height: content.height

            Loader {
                id: content
                width: parent.width
                sourceComponent: row.heading ? blockHeading : exerciseItem
            }

            Component {
                id: blockHeading

                // A block starts a little further from what is above it than its exercises.
                Text {
                    objectName: "overview-block-name"
                    topPadding: Theme.spacingL + Theme.spacingS - Theme.spacingM
                    text: row.blockName // qmllint disable unqualified
                    font: Theme.allUppercase(Theme.labelSmall)
                    color: Theme.headingColor
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }

            Component {
                id: exerciseItem

                ListItemExercise {
                    name: row.exerciseName // qmllint disable unqualified
                    imageUrl: row.imageUrl // qmllint disable unqualified
                    onInfoTapped: {
                        root.showVideo(row.exerciseName, row.videoUrl) // qmllint disable unqualified
                    }
                }
            }
        }
    }

    WorkoutBottomButton {
        id: bottomBar
        objectName: "get-started"
        anchors.bottom: parent.bottom
        width: parent.width
        label: qsTr("Get started")
        buttonEnabled: viewModel.hasWorkout
        onActivated: viewModel.getStarted()
    }

    // The video dialog brings Quick Controls, which nothing else on the way to the player needs:
    // it is built, by URL (naming its type would load them with this page), when it first opens.
    Loader {
        id: videoDialog
    }

    /// Shows the video of the exercise `name` from `url` in the video dialog.
    function showVideo(name: string, url: string) {
        if (videoDialog.item === null)
            videoDialog.setSource(Qt.resolvedUrl("parts/ExerciseVideoDialog.qml"))
        const dialog = videoDialog.item
        dialog.name = name
        dialog.videoUrl = url
        dialog.open()
    }
}
