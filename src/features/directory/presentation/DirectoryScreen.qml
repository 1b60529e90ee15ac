import QtQuick
import Kinora

// The route "/": the module's home with its two entries, the assessments and the prescriptions.
Rectangle {
    id: root

    property var page: ({})

    objectName: "directory-screen"
    color: Theme.surfaceColor

    // A heading in the theme's colour `base` (named `name`), deepened along its swatch (600 …
    // 900) until it reads on white at 3:1, the least for large text: the default prescriptions
    // green is 2.3:1. Passing `base` makes the binding follow the host's colours.
    function headingColor(name, base) {
        const linear = (c) => c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4)
        const contrastOnWhite = (c) => 1.05 / (0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b) + 0.05)
        if (contrastOnWhite(base) >= 3)
            return base
        for (const key of [600, 700, 800]) {
            const shade = Theme.shade(name, key)
            if (contrastOnWhite(shade) >= 3)
                return shade
        }
        return Theme.shade(name, 900)
    }

    // The top bar: the white logo centred on a gradient from navy down to the assessments colour,
    // and the close button, which leaves the module.
    Rectangle {
        id: topBar
        objectName: "directory-top-bar"
        width: parent.width
        height: 56
        z: 1
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.kinoraNavy }
            GradientStop { position: 1; color: Theme.assessments }
        }

        SvgIcon {
            anchors.centerIn: parent
            height: Theme.directoryLogoSize.height
            width: Theme.directoryLogoSize.width
            path: "assets/kinora_logo_white.svg"
            color: Theme.onPrimaryColor
            Accessible.role: Accessible.Graphic
            Accessible.name: "kinora"
        }

        CloseSdkButton {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Flickable {
        id: scroller
        objectName: "directory-scroll"
        anchors.top: topBar.bottom
        anchors.bottom: footer.top
        width: parent.width
        contentWidth: width
        contentHeight: Math.max(height, column.height)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(0, (scroller.height - height) / 2)
            topPadding: Theme.spacingXXL
            bottomPadding: Theme.spacingXL

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Test your moves")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font: Theme.bodyLarge
                color: Theme.bodyColor
            }

            Text {
                objectName: "directory-assessments-heading"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Assessments")
                font: Theme.headlineLarge
                color: root.headingColor("assessments", Theme.assessments)
                // The card below carries the same name: a reader meets the feature once, as its button.
                Accessible.ignored: true
            }

            Item { width: 1; height: 8 }

            DirectoryEntry {
                objectName: "directory-assessments"
                anchors.horizontalCenter: parent.horizontalCenter
                name: qsTr("Assessments")
                picture: "assets/assessments_thumbnail.png"
                highlightColor: Theme.assessments
                onTapped: KinoraNavigation.push("/assessments")
            }

            Item { width: 1; height: 40 }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Improve your moves")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font: Theme.bodyLarge
                color: Theme.bodyColor
            }

            Text {
                objectName: "directory-prescriptions-heading"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Prescriptions")
                font: Theme.headlineLarge
                color: root.headingColor("prescriptions", Theme.prescriptions)
                // The card below carries the same name: a reader meets the feature once, as its button.
                Accessible.ignored: true
            }

            Item { width: 1; height: 8 }

            DirectoryEntry {
                objectName: "directory-prescriptions"
                anchors.horizontalCenter: parent.horizontalCenter
                name: qsTr("Prescriptions")
                picture: "assets/prescriptions_thumbnail.png"
                highlightColor: Theme.prescriptions
                onTapped: KinoraNavigation.push("/prescriptions")
            }
        }
    }

    PoweredByBottom {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        shadow: false
        color: Theme.surfaceColor
    }
}
