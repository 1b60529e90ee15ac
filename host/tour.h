#pragma once

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace kinora::host {

/// Walks the window through scripted steps, one after the other:
///   tap:<target>       waits (up to 15 s) until a visible item of that name shows and stands
///                      still, then taps the topmost one in its centre with the mouse;
///   touch:<target>     the same with a finger on a touch screen;
///   see:<target>       waits (up to 15 s) until such an item shows;
///   wait:<ms>          lets time pass;
///   hear:<text>        waits (up to 5 minutes) until the module has asked to play a source
///                      containing text (needs the audio log, --log-audio);
///   shot:<name>        saves the window as <name>.png into `shotDirectory`;
///   fling:<target>     waits as tap does, then flings the item upwards with a quick drag from
///                      low in it and appends the intervals between the frames of the next 2 s
///                      (ms, one a line) to frame-times.txt in `shotDirectory`;
///   swipe:<target>     the same quick upward drag with a finger;
///   inspect:<name>    writes what the window shows (screenInventory) to <name>.json in
///                      `shotDirectory` and waits (up to 2 minutes) until <name>.done appears
///                      there: another program, a screen reader's check, looks meanwhile;
///   mark:<name>        prints the process's CPU time and memory so far on standard error
///                      ("usage <name> cpu_ms=… rss_kib=… peak_kib=…");
///   frames:<n>         waits (up to 10 minutes) until the window has shown n more frames, and
///                      goes on right after the n-th: a stretch of playback as a count of frames
///                      rather than of time, the same on a fast machine and under valgrind;
///   quit               ends the application.
/// A target is an objectName, "objectName=text" for the item whose `text` is exactly that, or
/// "~Label" for what a person sees: the visible, enabled item whose accessible name or shown text
/// is Label (trimmed, letter case ignored), e.g. "tap:~Input score", "see:~Switch sides".
/// A step that cannot be done prints why on standard error and ends the tour.
class Tour : public QObject {
    Q_OBJECT

public:
    /// Whether the module has asked to play a source containing the text.
    using Heard = std::function<bool(const QString&)>;

    Tour(QQuickWindow& window, QStringList steps, QString shotDirectory, Heard heard = {});

    void start();

signals:
    void finished(bool completed);

private:
    void next();
    enum class Pointer { mouse, touch };
    enum class Gesture { tap, flick };

    /// Waits (up to `attemptsLeft` looks) until the target shows and stands still, then taps or
    /// flicks it.
    void whenStill(const QString& target, Pointer pointer, Gesture gesture, int attemptsLeft);
    void waitToSee(const QString& target, int attemptsLeft);
    void waitForFrames(int count);
    void pressKey(const QString& name, int attemptsLeft);
    void waitToHear(const QString& text, int attemptsLeft);
    void inspect(const QString& name);
    void waitForFile(const QString& path, int attemptsLeft);
    QQuickItem* topmostVisible(const QString& target) const;
    void tap(QQuickItem& item, Pointer pointer);
    /// Drags upwards quickly from low in the item, then goes on with the next step.
    void flick(QQuickItem& item, Pointer pointer);
    /// One press (`QEvent::MouseButtonPress`), move or release at a point of the window.
    /// A mouse event carries `timestamp` (ms on clock_), or the time it is sent when negative.
    void send(Pointer pointer, QEvent::Type type, QPointF at, qint64 timestamp = -1);
    void recordFrameTimes();
    void recordFrameTimesOnceMoving(QQuickItem& item);
    /// Prints every item of that name with what keeps it from counting as shown.
    void describeMatches(const QString& target) const;
    void fail(const QString& why);

    QQuickWindow& window_;
    QStringList steps_;
    QString shotDirectory_;
    Heard heard_;
    int position_ = 0;
    QQuickItem* lastSeen_ = nullptr;
    QPointF lastSeenAt_;
    QElapsedTimer clock_;
};

}  // namespace kinora::host
