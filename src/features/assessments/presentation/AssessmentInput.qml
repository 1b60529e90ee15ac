import QtQuick
import Kinora

// The answer input of an assessment, named by its view model after the assessment's type; a
// type without an input shows "Assessment type not defined" (nothing can be chosen then).
Item {
    id: root

    /// Whether the assessment is known, the input's name ("" for none) and the record handle
    /// that the input receives.
    property bool ready: false
    property string inputName: ""
    property var handle: null

    function reload() {
        if (ready && inputName !== "")
            input.setSource("inputs/" + inputName + ".qml", { assessment: handle })
        else
            input.source = ""
    }

    objectName: "assessment-input"
    onReadyChanged: reload()
    onInputNameChanged: reload()
    onHandleChanged: reload()

    Text {
        objectName: "assessment-type-not-defined"
        anchors.centerIn: parent
        visible: root.ready && root.inputName === ""
        text: qsTr("Assessment type not defined")
        font: Theme.bodyLarge
        color: Theme.bodyColor
    }

    Loader {
        id: input
        objectName: "assessment-input-loader"
        anchors.fill: parent
    }
}
