import QtQuick
import QtQuick.Layouts
import Kinora

// The route "/buildr-session-overview": the generated workout's body area, name, four facts,
// description and its blocks of exercises (each with its video), and "GET STARTED".
Rectangle {
    id: root

    property var page

    objectName: "buildr-session-overview"
    color: Qt.rgba(Theme.sessionBuilder.r, Theme.sessionBuilder.g, Theme.sessionBuilder.b, 0.1)
    clip: true

    BuildrSessionOverviewModel {
        id: viewModel
    }

    Rectangle {
        y: 100
        width: parent.width
        height: root.height + radius
        radius: Theme.mediumRadius
        color: "#FCFBFB"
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
            x: 24
            width: scroller.width - 48
            topPadding: 36
            spacing: 16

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
                text: (viewModel.facts.areaOfBody || "").toUpperCase()
                font: Theme.labelSmall
                color: Theme.kinoraNavy
            }

            ShadowedTitle {
                objectName: "overview-title"
                width: parent.width
                text: viewModel.facts.title || ""
                font: Theme.headlineMedium
                color: Theme.kinoraNavy
            }

            GridLayout {
                width: parent.width
                columns: 2
                columnSpacing: 12
                rowSpacing: 12

                Repeater {
                    model: [
                        { icon: "assets/clock_icon.svg", text: viewModel.facts.duration || "", name: "overview-duration" },
                        { icon: "assets/stat_icon.svg", text: viewModel.facts.exercises || "", name: "overview-exercises" },
                        { icon: "assets/type_icon.svg", text: viewModel.facts.modality || "", name: "overview-modality" },
                        { icon: "assets/weight_icon.svg", text: viewModel.facts.equipment || "", name: "overview-equipment" }
                    ]

                    RoundedContainer {
                        required property var modelData

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                        Layout.minimumHeight: fact.implicitHeight + 32
                        radius: Theme.smallRadius
                        Accessible.name: modelData.text

                        IconLabel {
                            id: fact
                            objectName: modelData.name
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 24
                            icon: modelData.icon
                            text: modelData.text
                            iconSize: 24
                        }
                    }
                }
            }

            Text {
                objectName: "overview-description"
                width: parent.width
                text: viewModel.facts.description || ""
                font: Theme.bodyMedium
                color: Theme.bodyColor
                wrapMode: Text.WordWrap
            }

            Repeater {
                model: viewModel.blocks

                Column {
                    id: block

                    required property var modelData

                    width: column.width
                    topPadding: 8
                    spacing: 12

                    Text {
                        objectName: "overview-block-name"
                        width: parent.width
                        text: (block.modelData.blockName || "").toUpperCase()
                        font: Theme.labelSmall
                        color: Theme.kinoraNavy
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }

                    Repeater {
                        model: block.modelData.exercises

                        ListItemExercise {
                            required property var modelData

                            width: block.width
                            name: modelData.name
                            imageUrl: modelData.imageUrl
                            onInfoTapped: {
                                videoDialog.name = modelData.name
                                videoDialog.videoUrl = modelData.videoUrl
                                videoDialog.open()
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
