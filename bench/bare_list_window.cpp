// The floor for the lists' frame times: a bare Qt Quick window with a plain grid of 200 tiles
// (a rounded card with a picture, a name under it), two to a row as the ready-made workouts show
// theirs, flung by the demo host's own tour steps. Its frame-times.txt is read like the host's
// (bench/list_fling_frames.sh with LIST=bare).
//
//     kinora_bare_list_window <picture folder> <output folder> <tour steps>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <cstdio>

#include "host/tour.h"

namespace {

constexpr auto kScene = R"(import QtQuick
Rectangle {
    property var pictures: []
    color: "white"
    GridView {
        objectName: "bare-list"
        anchors.fill: parent
        anchors.margins: 16
        cellWidth: width / 2
        cellHeight: cellWidth + 48
        model: 200
        delegate: Item {
            width: GridView.view.cellWidth
            height: GridView.view.cellHeight
            Rectangle {
                id: card
                x: 6; y: 6
                width: parent.width - 12; height: width
                radius: 20
                color: "white"
                border.color: "#e0e0e0"
                Image {
                    anchors.fill: parent
                    anchors.margins: 4
                    source: pictures.length > 0 ? pictures[index % pictures.length] : ""
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
            }
            Text {
                anchors.top: card.bottom
                anchors.topMargin: 8
                x: 6; width: parent.width - 12
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: "Workout " + (index + 1)
                font.pixelSize: 14
                color: "#1a2a4a"
            }
        }
    }
})";

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <picture folder> <output folder> <tour steps>\n", argv[0]);
        return 2;
    }
    QStringList pictures;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const QString& name : folder.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files)) {
        pictures << QUrl::fromLocalFile(folder.absoluteFilePath(name)).toString();
    }

    QQuickWindow window;
    window.resize(390, 844);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl());
    auto* scene = qobject_cast<QQuickItem*>(component.create());
    if (scene == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    scene->setProperty("pictures", pictures);
    scene->setParentItem(window.contentItem());
    scene->setSize(window.size());
    window.show();

    kinora::host::Tour tour(window, QString::fromLocal8Bit(argv[3]).split(QLatin1Char(',')),
                            QString::fromLocal8Bit(argv[2]));
    QObject::connect(&tour, &kinora::host::Tour::finished, &app, [](bool completed) {
        QCoreApplication::exit(completed ? 0 : 2);
    });
    tour.start();
    return QGuiApplication::exec();
}
