import QtQuick
import Kinora

// One assessment of the list: thumbnail, name and description, and the mark when answered; the
// whole card is one tap target. The three parts share the width 2 : 3 : 1.
RoundedContainer {
    id: root

    required property string label
    required property string description
    required property string assessmentThumbnail
    required property bool hasUserData

    objectName: "assessment-item"
    color: Theme.kinoraBeige
    radius: Theme.smallRadius
    implicitHeight: thumbnailPart.width > 0 ? Math.max(thumbnailPart.width, texts.implicitHeight) + 2 * Theme.assessmentItemPadding : 100
    Accessible.name: label
    // The tick of an answered assessment is read before its description.
    Accessible.description: hasUserData ? qsTr("Completed. %1").arg(description) : description

    Row {
        id: parts

        readonly property real unit: width / 6

        x: Theme.assessmentItemPadding
        y: Theme.assessmentItemPadding
        width: root.width - 2 * Theme.assessmentItemPadding
        height: root.height - 2 * Theme.assessmentItemPadding

        Item {
            id: thumbnailPart
            width: parts.width - texts.width - parts.unit
            height: parent.height

            Rectangle {
                objectName: "assessment-item-thumbnail"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(parent.width - 8, parent.height)
                height: width
                radius: Theme.smallRadius
                color: Theme.surfaceColor

                CachedImage {
                    anchors.fill: parent
                    anchors.margins: Theme.spacingXS
                    url: root.assessmentThumbnail
                    fillMode: Image.PreserveAspectCrop
                    clip: true
                }
            }
        }

        Column {
            id: texts
            // Wider than its share, taken from the thumbnail's, when the name has a longer word.
            width: Math.min(Math.max(parts.unit * 3, labelWords.widestWord), parts.unit * 4)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingXS

            WordMetrics {
                id: labelWords
                text: root.label
                font: labelText.font
                // Before the row has its width the column takes its share alone.
                floor: parts.unit > 0 ? parts.unit * 3 : Infinity
            }

            Text {
                id: labelText
                objectName: "assessment-item-label"
                width: parent.width
                text: root.label
                font: Theme.titleSmall
                color: Theme.kinoraNavy
                wrapMode: Text.Wrap
            }

            Text {
                objectName: "assessment-item-description"
                width: parent.width
                text: root.description
                font: Theme.bodyMedium
                color: Theme.bodyColor
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        Item {
            width: parts.unit
            height: parent.height

            // Built only for answered assessments, by URL, so that a list without marks does
            // not load the shapes that draw them.
            Loader {
                anchors.centerIn: parent
                active: root.hasUserData
                source: "../../../common/AssessmentIconStatus.qml"
            }
        }
    }
}
