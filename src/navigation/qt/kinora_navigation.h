#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace kinora::qt {

/// What the shell buttons of every screen do: move on the router, or leave the module.
class KinoraNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit KinoraNavigation(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE bool canPop() const;
    Q_INVOKABLE void pop();
    Q_INVOKABLE void push(const QString& location);
    Q_INVOKABLE void pushReplacement(const QString& location);
    Q_INVOKABLE void popUntil(const QString& location);
    /// Leaves the module: the counters go to the host, the router pops back to the start page and
    /// the host is asked to close the view.
    Q_INVOKABLE void exit();
};

}  // namespace kinora::qt
