// A host application written in QML alone: its own page with a header, a button that opens the
// Kinora module on a page of its StackView, and the usage counters the module hands back when
// the user leaves it. Run it with Qt's QML runtime (Debian: qml-qt6):
//
//     /usr/lib/qt6/bin/qml examples/qml-host/Main.qml
//
// With the module installed under another prefix than /usr, first
// export QML_IMPORT_PATH=<prefix>/lib/qt6/qml. It talks to the sample backend on this machine
// (kinora-sample-backend, port 8787); without one the module shows its error page.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kinora.Embed

ApplicationWindow {
    id: window

    // Where the module's backend is, and the key it expects.
    property string backendUrl: "http://127.0.0.1:8787"
    property string apiKey: "demo-key"
    // The counters of the last visit, as the module sent them.
    property var counters: null

    width: 390
    height: 844
    visible: true
    title: "Kinora QML host"

    header: ToolBar {
        objectName: "host-header"
        background: Rectangle { implicitHeight: 56; color: "#20574f" }
        Label {
            anchors.centerIn: parent
            text: stack.depth > 1 ? "Movement health" : "My health app"
            color: "white"
            font.bold: true
            font.pixelSize: 18
        }
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: hostPage
    }

    Component {
        id: hostPage
        Page {
            objectName: "host-page"
            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 16
                Label {
                    text: "Check how you move, then get exercises for it."
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "open-module"
                    text: "Open movement health"
                    Layout.fillWidth: true
                    onClicked: stack.push(modulePage)
                }
                Label {
                    objectName: "host-counters"
                    text: window.counters === null ? "No visit yet."
                        : "Last visit: " + Object.keys(window.counters)
                              .map(key => key + " " + window.counters[key]).join(", ")
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
            }
        }
    }

    Component {
        id: modulePage
        KinoraView {
            objectName: "module-view"
            configuration: JSON.stringify({
                apiKey: window.apiKey,
                userId: "qml-host-user",
                apiBaseUrl: window.backendUrl,
                startingPage: "assessments"
            })
            onConfigurationRejected: (error) => console.warn("Kinora refused the configuration:", error)
            onUsageReceived: (usageJson) => window.counters = JSON.parse(usageJson)
            onCloseRequested: stack.pop()
        }
    }
}
