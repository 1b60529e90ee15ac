#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTimer>

class QQuickItem;
class QQuickWindow;

namespace kinora::host {

/// Walks the window through scripted steps, one after the other:
///   tap:<target>       waits (up to 15 s) until a visible item of that name shows and stands
///                      still, then taps the topmost one in its centre;
///   see:<target>       waits (up to 15 s) until such an item shows;
///   wait:<ms>          lets time pass;
///   shot:<name>        saves the window as <name>.png into `shotDirectory`;
///   quit               ends the application.
/// A target is an objectName, "objectName=text" for the item whose `text` is exactly that, or
/// "~Label" for what a person sees: the visible, enabled item whose accessible name or shown text
/// is Label (trimmed, letter case ignored), e.g. "tap:~Input score", "see:~Switch sides".
/// A step that cannot be done prints why on standard error and ends the tour.
class Tour : public QObject {
    Q_OBJECT

public:
    Tour(QQuickWindow& window, QStringList steps, QString shotDirectory);

    void start();

signals:
    void finished(bool completed);

private:
    void next();
    void tryTap(const QString& target, int attemptsLeft);
    void waitToSee(const QString& target, int attemptsLeft);
    QQuickItem* topmostVisible(const QString& target) const;
    void tap(QQuickItem& item);
    /// Prints every item of that name with what keeps it from counting as shown.
    void describeMatches(const QString& target) const;
    void fail(const QString& why);

    QQuickWindow& window_;
    QStringList steps_;
    QString shotDirectory_;
    int position_ = 0;
    QQuickItem* lastSeen_ = nullptr;
    QPointF lastSeenAt_;
};

}  // namespace kinora::host
