// What the tests of the public face do as a host would: wait on the event loop with a limit,
// find the module's items in the host's visual tree, and tap them.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

namespace kinora::test {

/// Runs the event loop until `done` holds, for 10 s at most; whether it holds.
inline bool processUntil(const std::function<bool()>& done, int limitMs = 10000) {
    QElapsedTimer guard;
    guard.start();
    while (!done() && guard.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

/// The item named `objectName` in the visual tree below `item` (the module's screens are items
/// of the host's tree, not QObject children of it).
inline QQuickItem* findIn(QQuickItem* item, const QString& objectName) {
    if (item == nullptr || item->objectName() == objectName) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findIn(child, objectName)) {
            return found;
        }
    }
    return nullptr;
}

inline void tap(QQuickItem& item) {
    const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    QTest::mouseClick(item.window(), Qt::LeftButton, {}, centre.toPoint());
}

}  // namespace kinora::test
