import QtQuick
import QtMultimedia
import Kinora

// "Video-Slider": the answer is a point in the assessment's video. The input opens its own
// player of the video (a spinner shows until it is ready), shows it paused at its aspect ratio
// and puts a slider over its length in whole seconds below it. Dragging seeks the video; the end
// of a drag chooses a blank answer holding the position's share of the length ("0.4"). Without
// a video, or when the video cannot be opened, only the empty-video panel shows and nothing can
// be chosen. The slider returns to the start when the answers are cleared or the first side is
// confirmed; the video stays where it is.
Item {
    id: root

    /// The assessment being answered (a record handle).
    property var assessment

    objectName: "assessment-type-slider"

    AssessmentAnswerModel {
        id: answers
        assessment: root.assessment
        onAnswersCleared: player.resetPosition()
    }

    VideoSliderModel {
        id: player
        url: answers.videoUrl
        videoSink: output.videoSink
    }

    Loader {
        objectName: "video-slider-empty"
        anchors.fill: parent
        active: player.loadState === LoadState.Error
        sourceComponent: EmptyVideo {}
    }

    Spinner {
        objectName: "video-slider-spinner"
        anchors.centerIn: parent
        visible: player.loadState === LoadState.Loading
        color: Theme.primary
    }

    Item {
        anchors.fill: parent
        visible: player.loadState === LoadState.Data

        Item {
            id: videoBox
            anchors.top: parent.top
            anchors.bottom: slider.top
            anchors.bottomMargin: Theme.spacingL
            width: parent.width

            Item {
                readonly property real ratio: player.aspectRatio > 0 ? player.aspectRatio : 1

                objectName: "video-slider-video"
                anchors.centerIn: parent
                width: Math.min(videoBox.width, videoBox.height * ratio)
                height: width / ratio

                VideoOutput {
                    id: output
                    anchors.fill: parent
                    fillMode: VideoOutput.Stretch
                }
            }
        }

        CustomSlider {
            id: slider
            x: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacingS
            label: qsTr("Position in the video")
            maximum: player.length
            values: [player.position]
            onDragging: (values) => player.seek(values[0])
            onDragCompleted: answers.chooseBlank(player.answer())
        }
    }
}
