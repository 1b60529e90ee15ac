#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace kinora::qt {

/// The dialogs and sheets open over the screens, for the system back: a back closes the one on
/// top first, as its own close does, before any page hears of it. A dialog says when it opens and
/// closes; one that goes without closing is forgotten.
class SystemBack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool modalOpen READ modalOpen NOTIFY modalOpenChanged)

public:
    explicit SystemBack(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void modalOpened(QObject* dialog);
    Q_INVOKABLE void modalClosed(QObject* dialog);

    /// Asks the dialog on top to go back (its `goBack()`); false when none is open.
    Q_INVOKABLE bool dismissModal();

    /// Whether a dialog or sheet is open.
    bool modalOpen() const { return !open_.empty(); }

signals:
    void modalOpenChanged();

private:
    void forgetGone();

    std::vector<QPointer<QObject>> open_;
};

}  // namespace kinora::qt
