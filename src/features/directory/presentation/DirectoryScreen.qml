import QtQuick
import Kinora

// The route "/": the module's home with its two entries, the assessments and the prescriptions.
Rectangle {
    id: root

    property var page

    objectName: "directory-screen"
    color: "white"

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
            height: 16
            width: 16 * 74 / 20
            path: "assets/kinora_logo_white.svg"
            color: "white"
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
            topPadding: 32
            bottomPadding: 24

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Test your moves"
                font: Theme.bodyLarge
                color: Theme.bodyColor
            }

            Text {
                objectName: "directory-assessments-heading"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Assessments"
                font: Theme.headlineLarge
                color: Theme.assessments
                Accessible.role: Accessible.Heading
            }

            Item { width: 1; height: 8 }

            DirectoryEntry {
                objectName: "directory-assessments"
                anchors.horizontalCenter: parent.horizontalCenter
                name: "Assessments"
                picture: "qrc:/assets/assessments_thumbnail.png"
                highlightColor: Theme.assessments
                onTapped: KinoraNavigation.push("/assessments")
            }

            Item { width: 1; height: 40 }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Improve your moves"
                font: Theme.bodyLarge
                color: Theme.bodyColor
            }

            Text {
                objectName: "directory-prescriptions-heading"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Prescriptions"
                font: Theme.headlineLarge
                color: Theme.prescriptions
                Accessible.role: Accessible.Heading
            }

            Item { width: 1; height: 8 }

            DirectoryEntry {
                objectName: "directory-prescriptions"
                anchors.horizontalCenter: parent.horizontalCenter
                name: "Prescriptions"
                picture: "qrc:/assets/prescriptions_thumbnail.png"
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
        color: "white"
    }
}
