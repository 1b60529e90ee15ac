#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace kinora::qt {

/// Hears the system back of the window its parent item shows in: a phone's back key or gesture
/// (`Qt::Key_Back`) and Escape on a keyboard, wherever the focus is (a dialog's control, a page,
/// nothing). Emits `triggered` once per press and keeps the key from going further, so no
/// control acts on it as well.
class BackKeyFilter : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    explicit BackKeyFilter(QObject* parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override;

    /// Whether a key event is the system back.
    static bool isBackKey(int key, Qt::KeyboardModifiers modifiers);

signals:
    void triggered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);

    QPointer<QQuickWindow> window_;
};

}  // namespace kinora::qt
