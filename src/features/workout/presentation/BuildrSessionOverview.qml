import QtQuick
import QtQuick.Layouts
import Kinora

// The route "/buildr-session-overview": the generated workout's body area, name, four facts,
// description and its blocks of exercises (each with its video), and "GET STARTED".
Rectangle {
    id: root

    property var page: ({})

    // The overview's texts: areaOfBody, title, duration, exercises, modality, equipment, description.
    readonly property var facts: viewModel.facts

    objectName: "buildr-session-overview"
    color: Qt.rgba(Theme.sessionBuilder.r, Theme.sessionBuilder.g, Theme.sessionBuilder.b, 0.1)
    clip: true

    BuildrSessionOverviewModel {
        id: viewModel
        page: root.page
    }

    Rectangle {
        y: 100
        width: parent.width
        height: root.height + radius
        radius: Theme.mediumRadius
        color: Theme.sheetColor
    }

    Flickable {
        id: scroller
        anchors.top: parent.top
        anchors.bottom: bottomBar.top
        width: parent.width
        contentHeight: column.height + 24
        boundsBehavior: Flickable.DragAndOvershootBounds

        Column {
            id: column
            x: Theme.spacingXL
            width: scroller.width - 48
            topPadding: 36
            spacing: Theme.spacingL

            Item {
                width: parent.width
                height: 48

                CircleIconButton {
                    objectName: "overview-back-button"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: KinoraNavigation.canPop()
                    icon: "assets/icon_arrow_back.svg"
                    size: 35
                    Accessible.name: "Back"
                    tapAction: function() { KinoraNavigation.pop() }
                }
            }

            ShadowedTitle {
                objectName: "overview-area-of-body"
                width: parent.width
                text: (root.facts.areaOfBody || "").toUpperCase()
                font: Theme.labelSmall
                color: Theme.headingColor
            }

            ShadowedTitle {
                objectName: "overview-title"
                width: parent.width
                text: root.facts.title || ""
                font: Theme.headlineMedium
                color: Theme.headingColor
            }

            GridLayout {
                width: parent.width
                columns: 2
                columnSpacing: Theme.spacingM
                rowSpacing: Theme.spacingM

                Repeater {
                    model: [
                        { icon: "assets/clock_icon.svg", text: root.facts.duration || "", name: "overview-duration" },
                        { icon: "assets/stat_icon.svg", text: root.facts.exercises || "", name: "overview-exercises" },
                        { icon: "assets/type_icon.svg", text: root.facts.modality || "", name: "overview-modality" },
                        { icon: "assets/weight_icon.svg", text: root.facts.equipment || "", name: "overview-equipment" }
                    ]

                    RoundedContainer {
                        id: factCard

                        required property var modelData

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                        Layout.minimumHeight: fact.implicitHeight + 32
                        radius: Theme.smallRadius
                        Accessible.name: modelData.text

                        IconLabel {
                            id: fact
                            objectName: factCard.modelData.name
                            x: Theme.spacingM
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 24
                            icon: factCard.modelData.icon
                            text: factCard.modelData.text
                            iconSize: 24
                        }
                    }
                }
            }

            Text {
                objectName: "overview-description"
                width: parent.width
                text: root.facts.description || ""
                font: Theme.bodyMedium
                color: Theme.textColor
                wrapMode: Text.WordWrap
            }

            Repeater {
                model: viewModel.blocks

                Column {
                    id: block

                    required property string blockName
                    required property var workoutExercises

                    width: column.width // qmllint disable unqualified
                    topPadding: Theme.spacingS
                    spacing: Theme.spacingM

                    Text {
                        objectName: "overview-block-name"
                        width: parent.width
                        text: block.blockName.toUpperCase()
                        font: Theme.labelSmall
                        color: Theme.headingColor
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }

                    Repeater {
                        model: block.workoutExercises

                        ListItemExercise {
                            required property var modelData

                            width: block.width // qmllint disable unqualified
                            name: modelData.exerciseData.name
                            imageUrl: modelData.exerciseData.exerciseImageUrl
                            onInfoTapped: {
                                videoDialog.name = modelData.exerciseData.name // qmllint disable unqualified
                                videoDialog.videoUrl = modelData.exerciseData.exerciseVideoUrl  // qmllint disable unqualified
                                videoDialog.open() // qmllint disable unqualified
                            }
                        }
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
        label: "GET STARTED"
        buttonEnabled: viewModel.hasWorkout
        onActivated: viewModel.getStarted()
    }

    ExerciseVideoDialog {
        id: videoDialog
    }
}
