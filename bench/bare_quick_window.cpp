// The reference for start-up timing: a bare Qt Quick window with one text, quitting on its first
// frame, as the demo host does with --exit-on-first-frame.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <atomic>

#include "host/frame_report.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(390, 844);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { color: 'white'; Text { anchors.centerIn: parent; text: 'apiKey & userId params are required' } }",
                      QUrl());
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (item == nullptr) {
        return 1;
    }
    item->setParentItem(window.contentItem());
    item->setSize(window.size());
    // Like the demo host's --exit-on-frame-showing: the wall clock at the first frame, then quit.
    std::atomic<bool> swapped{false};
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&swapped] {
        if (!swapped.exchange(true)) {
            kinora::host::reportFrameShownNow();
            QMetaObject::invokeMethod(qApp, &QGuiApplication::quit, Qt::QueuedConnection);
        }
    }, Qt::DirectConnection);
    window.show();
    return QGuiApplication::exec();
}
