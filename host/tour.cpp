#include "host/tour.h"

#include "host/item_search.h"
#include "host/process_usage.h"
#include "host/screen_inventory.h"
#include "host/screenshot_writer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QKeySequence>
#include <QSaveFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtGui/qtestsupport_gui.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace kinora::host {

namespace {

constexpr int kPollMs = 100;
constexpr int kTapAttempts = 150;  // 15 s of polling
constexpr int kHearAttempts = 3000;  // 5 min: a cue comes when the exercise reaches it
constexpr int kInspectAttempts = 1200;  // 2 min for the reader on the other side
constexpr int kFramesMs = 600'000;  // 10 min: a few seconds of frames under valgrind

/// Whether a page stack around `item` is still moving pages: on a loaded machine no frame may
/// come between two looks, so an item can seem to stand still in the middle of a transition.
bool inBusyStack(const QQuickItem* item) {
    for (const QQuickItem* around = item; around != nullptr; around = around->parentItem()) {
        // An item without a busy property yields an invalid variant, which reads as false, so the
        // walk goes on to its parent.
        if (around->property("busy").toBool()) {
            return true;
        }
    }
    return false;
}

}  // namespace

Tour::Tour(QQuickWindow& window, QStringList steps, QString shotDirectory, Heard heard)
    : window_(window), steps_(std::move(steps)), shotDirectory_(std::move(shotDirectory)), heard_(std::move(heard)) {
    // This one clock supplies both the mouse events' timestamps and the frame times.
    clock_.start();
}

// Deferred to the event loop because main calls start() before exec(), and a request to exit has
// no effect until the loop runs.
void Tour::start() { QTimer::singleShot(0, this, &Tour::next); }

void Tour::next() {
    if (position_ >= steps_.size()) {
        emit finished(true);
        return;
    }
    const QString step = steps_.at(position_++).trimmed();
    const QString verb = step.section(QLatin1Char(':'), 0, 0);
    const QString argument = step.section(QLatin1Char(':'), 1);
    if (verb == QLatin1String("tap") || verb == QLatin1String("touch")) {
        whenStill(argument, verb == QLatin1String("tap") ? Pointer::mouse : Pointer::touch, Gesture::tap, kTapAttempts);
    } else if (verb == QLatin1String("key")) {
        pressKey(argument, kTapAttempts);
    } else if (verb == QLatin1String("see")) {
        waitToSee(argument, kTapAttempts);
    } else if (verb == QLatin1String("hear")) {
        if (!heard_) {
            fail(QStringLiteral("hear needs the audio log (--log-audio): ") + step);
            return;
        }
        waitToHear(argument, kHearAttempts);
    } else if (verb == QLatin1String("wait")) {
        bool ok = false;
        const int ms = argument.toInt(&ok);
        if (!ok || ms < 0) {
            fail(QStringLiteral("wait needs milliseconds: ") + step);
            return;
        }
        QTimer::singleShot(ms, this, &Tour::next);
    } else if (verb == QLatin1String("frames")) {
        bool ok = false;
        const int count = argument.toInt(&ok);
        if (!ok || count <= 0) {
            fail(QStringLiteral("frames needs a count: ") + step);
            return;
        }
        waitForFrames(count);
    } else if (verb == QLatin1String("shot")) {
        const QString path = QDir(shotDirectory_).absoluteFilePath(argument + QStringLiteral(".png"));
        QDir().mkpath(shotDirectory_);
        if (!grabShownWindow(window_).save(path)) {
            fail(QStringLiteral("cannot write ") + path);
            return;
        }
        std::fprintf(stderr, "tour: %s\n", qPrintable(path));
        QTimer::singleShot(0, this, &Tour::next);
    } else if (verb == QLatin1String("fling") || verb == QLatin1String("swipe")) {
        whenStill(argument, verb == QLatin1String("fling") ? Pointer::mouse : Pointer::touch, Gesture::flick,
                  kTapAttempts);
    } else if (verb == QLatin1String("inspect")) {
        inspect(argument);
    } else if (verb == QLatin1String("mark")) {
        reportUsageNow(qPrintable(argument));
        QTimer::singleShot(0, this, &Tour::next);
    } else if (verb == QLatin1String("quit")) {
        emit finished(true);
        QGuiApplication::quit();
    } else {
        fail(QStringLiteral("unknown step: ") + step);
    }
}

// A key as a keyboard, a switch device or a phone's back button gives it to the window: "Tab",
// "Shift+Tab", "Return", "Space", "Down", "Escape", "Back". Pressed once the pages stand still, as
// a tap is.
void Tour::pressKey(const QString& name, int attemptsLeft) {
    const QKeySequence sequence(name == QLatin1String("Escape") ? QStringLiteral("Esc") : name);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
        fail(QStringLiteral("unknown key: ") + name);
        return;
    }
    // Keys go to the focused item of an active window only; without a window manager nothing
    // activates it.
    if (!window_.isActive()) {
        window_.requestActivate();
    }
    const QQuickItem* stack = topmostVisible(QStringLiteral("page-stack"));
    if (((stack != nullptr && stack->property("busy").toBool()) || !window_.isActive()) && attemptsLeft > 0) {
        QTimer::singleShot(kPollMs, this, [this, name, attemptsLeft] { pressKey(name, attemptsLeft - 1); });
        return;
    }
    const QKeyCombination combination = sequence[0];
    const QString text = combination.key() == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers(), text);
    QKeyEvent release(QEvent::KeyRelease, combination.key(), combination.keyboardModifiers(), text);
    QGuiApplication::sendEvent(&window_, &press);
    QGuiApplication::sendEvent(&window_, &release);
    std::fprintf(stderr, "tour: key %s\n", qPrintable(name));
    QTimer::singleShot(kPollMs, this, &Tour::next);
}

void Tour::waitToSee(const QString& target, int attemptsLeft) {
    if (topmostVisible(target) != nullptr) {
        std::fprintf(stderr, "tour: saw %s\n", qPrintable(target));
        QTimer::singleShot(0, this, &Tour::next);
        return;
    }
    // Checked after the look, so 150 attempts mean a first look at once and 150 more at 100 ms
    // intervals, 15 s in all.
    if (attemptsLeft <= 0) {
        describeMatches(target);
        fail(target.startsWith(QLatin1Char('~'))
                 ? QStringLiteral("never saw anything labelled \"%1\"").arg(target.mid(1).trimmed())
                 : QStringLiteral("never saw ") + target);
        return;
    }
    QTimer::singleShot(kPollMs, this, [this, target, attemptsLeft] { waitToSee(target, attemptsLeft - 1); });
}

void Tour::waitForFrames(int count) {
    // frameSwapped comes from the render thread when Qt renders on one; the tour goes on on its
    // own thread, while the render thread waits for the next frame's sync.
    auto* counter = new QObject(this);
    auto left = std::make_shared<std::atomic<int>>(count);
    connect(&window_, &QQuickWindow::frameSwapped, counter, [this, counter, left] {
        if (left->fetch_sub(1) == 1) {
            // Queued to the counter: dropped if the wait has timed out meanwhile.
            QMetaObject::invokeMethod(counter, [this, counter] {
                counter->deleteLater();
                QObject::disconnect(&window_, nullptr, counter, nullptr);
                std::fprintf(stderr, "tour: frames shown\n");
                next();
            }, Qt::QueuedConnection);
        }
    }, Qt::DirectConnection);
    QTimer::singleShot(kFramesMs, counter, [this, counter, count] {
        QObject::disconnect(&window_, nullptr, counter, nullptr);
        counter->deleteLater();
        fail(QStringLiteral("fewer than %1 frames shown").arg(count));
    });
}

void Tour::inspect(const QString& name) {
    QDir().mkpath(shotDirectory_);
    const QString path = QDir(shotDirectory_).absoluteFilePath(name + QStringLiteral(".json"));
    const QString done = QDir(shotDirectory_).absoluteFilePath(name + QStringLiteral(".done"));
    QFile::remove(done);
    // Written whole or not at all: the reader starts as soon as the file is there.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(screenInventory(window_)).toJson()) < 0 ||
        !out.commit()) {
        fail(QStringLiteral("cannot write ") + path);
        return;
    }
    std::fprintf(stderr, "tour: inspect %s\n", qPrintable(path));
    waitForFile(done, kInspectAttempts);
}

void Tour::waitForFile(const QString& path, int attemptsLeft) {
    if (QFile::exists(path)) {
        QTimer::singleShot(0, this, &Tour::next);
        return;
    }
    if (attemptsLeft <= 0) {
        fail(QStringLiteral("nobody answered with ") + path);
        return;
    }
    QTimer::singleShot(kPollMs, this, [this, path, attemptsLeft] { waitForFile(path, attemptsLeft - 1); });
}

void Tour::waitToHear(const QString& text, int attemptsLeft) {
    // next() has made sure that heard_ is set before it starts this wait.
    if (heard_(text)) {
        std::fprintf(stderr, "tour: heard %s\n", qPrintable(text));
        QTimer::singleShot(0, this, &Tour::next);
        return;
    }
    if (attemptsLeft <= 0) {
        fail(QStringLiteral("never heard ") + text);
        return;
    }
    QTimer::singleShot(kPollMs, this, [this, text, attemptsLeft] { waitToHear(text, attemptsLeft - 1); });
}

void Tour::whenStill(const QString& target, Pointer pointer, Gesture gesture, int attemptsLeft) {
    // Acts only on an item that stood still since the last look: pages that slide in ignore input
    // until their transition ends.
    QQuickItem* item = topmostVisible(target);
    const QPointF position = item != nullptr ? item->mapToScene(QPointF(0, 0)) : QPointF();
    // The first look cannot pass, as lastSeen_ is still null. An item seen at y 400, 380 and 380
    // settles on the third look. lastSeen_ is only compared, not dereferenced, because its item
    // may have been destroyed since.
    const bool settled = item != nullptr && item == lastSeen_ && position == lastSeenAt_ && !inBusyStack(item);
    lastSeen_ = item;
    lastSeenAt_ = position;
    if (settled) {
        // The lambda keeps the target's name and not the item, which could be destroyed during
        // these 300 ms, and searches again before acting.
        QTimer::singleShot(kPollMs * 3, this, [this, target, pointer, gesture] {
            // Forgotten so that the next gesture, even on the same target, needs two fresh looks.
            lastSeen_ = nullptr;
            QQuickItem* still = topmostVisible(target);
            if (gesture == Gesture::flick && still != nullptr) {
                if (pointer == Pointer::mouse) {
                    // Set up before the drag begins, so the watcher is there for the first frame
                    // in which the list moves. Finger swipes are not measured.
                    recordFrameTimesOnceMoving(*still);
                }
                flick(*still, pointer);
                // No next() here: flick() schedules it after the release.
                return;
            }
            if (still != nullptr) {
                tap(*still, pointer);
                std::fprintf(stderr, "tour: %s %s\n", pointer == Pointer::mouse ? "tapped" : "touched",
                             qPrintable(target));
            }
            // Gives what the tap set off 300 ms to begin before the next step looks at the window.
            QTimer::singleShot(kPollMs * 3, this, &Tour::next);
        });
        return;
    }
    if (attemptsLeft <= 0) {
        describeMatches(target);
        fail(target.startsWith(QLatin1Char('~'))
                 ? QStringLiteral("nothing labelled \"%1\" showed").arg(target.mid(1).trimmed())
                 : QStringLiteral("nothing named ") + target + QStringLiteral(" showed"));
        return;
    }
    QTimer::singleShot(kPollMs, this, [this, target, pointer, gesture, attemptsLeft] {
        whenStill(target, pointer, gesture, attemptsLeft - 1);
    });
}

QQuickItem* Tour::topmostVisible(const QString& target) const { return topmostShown(window_, target); }

void Tour::describeMatches(const QString& target) const {
    if (target.startsWith(QLatin1Char('~'))) {
        const QString label = target.mid(1).trimmed();
        // A std::function because the lambda has to call itself by name. The walk covers hidden
        // items too, since those explain why a search found nothing.
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (labelled(*item, label)) {
                std::fprintf(stderr, "tour:   \"%s\" (%s) visible=%d enabled=%d shown=%d\n", qPrintable(label),
                             item->metaObject()->className(), item->isVisible(), item->isEnabled(),
                             shownOnScreen(*item, window_));
            }
            for (QQuickItem* child : item->childItems()) {
                visit(child);
            }
        };
        visit(window_.contentItem());
        return;
    }
    // For "name=text" only the name is compared, so an item with the right name and another text
    // is printed with the text it has.
    const QString objectName = target.section(QLatin1Char('='), 0, 0);
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (item->objectName() == objectName) {
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            std::fprintf(stderr, "tour:   %s visible=%d size=%gx%g opacity=%g centre=(%g,%g) text=%s\n",
                         qPrintable(objectName), item->isVisible(), item->width(), item->height(),
                         item->opacity(), centre.x(), centre.y(),
                         qPrintable(item->property("text").toString()));
        }
        for (QQuickItem* child : item->childItems()) {
            visit(child);
        }
    };
    visit(window_.contentItem());
}

void Tour::tap(QQuickItem& item, Pointer pointer) {
    const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    send(pointer, QEvent::MouseButtonPress, centre);
    send(pointer, QEvent::MouseButtonRelease, centre);
}

void Tour::flick(QQuickItem& item, Pointer pointer) {
    // A drag of 6 moves, 16 ms apart, 60 px each: about 3,700 px/s when released.
    constexpr int kMoves = 6;
    constexpr int kStepMs = 16;
    constexpr qreal kStepPx = 60;
    // From the item's centre: the point the search found on screen (a row at the edge of a
    // list may hide its lower part under the bar below the list).
    const QPointF start = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    // The mouse events carry the times the moves were due, not the times they were sent: a list
    // takes its fling speed from them, and on a slow or a busy machine (valgrind) the timers fire
    // late, so every run would fling at another speed.
    const qint64 pressed = clock_.elapsed();
    send(pointer, QEvent::MouseButtonPress, start, pressed);
    for (int move = 1; move <= kMoves; ++move) {
        QTimer::singleShot(move * kStepMs, this, [this, pointer, start, move, pressed] {
            send(pointer, QEvent::MouseMove, start - QPointF(0, move * kStepPx), pressed + move * kStepMs);
        });
    }
    QTimer::singleShot((kMoves + 1) * kStepMs, this, [this, pointer, start, pressed] {
        send(pointer, QEvent::MouseButtonRelease, start - QPointF(0, kMoves * kStepPx), pressed + (kMoves + 1) * kStepMs);
        std::fprintf(stderr, "tour: %s\n", pointer == Pointer::mouse ? "flung" : "swiped");
        QTimer::singleShot(0, this, &Tour::next);
    });
}

void Tour::send(Pointer pointer, QEvent::Type type, QPointF at, qint64 timestamp) {
    const QPointF global = window_.mapToGlobal(at.toPoint());
    if (pointer == Pointer::touch) {
        // Through the platform's input queue, as a touch screen delivers it: Qt Quick makes mouse
        // events of it for the items that take only those.
        static QPointingDevice* const finger = QTest::createTouchDevice();
        const QEventPoint::State state = type == QEvent::MouseButtonPress     ? QEventPoint::Pressed
                                         : type == QEvent::MouseButtonRelease ? QEventPoint::Released
                                                                              : QEventPoint::Updated;
        qt_handleTouchEventv2(&window_, finger, {QEventPoint(0, state, at, global)});
        return;
    }
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, global, button, buttons, Qt::NoModifier);
    event.setTimestamp(static_cast<quint64>(timestamp >= 0 ? timestamp : clock_.elapsed()));
    QGuiApplication::sendEvent(&window_, &event);
}

void Tour::recordFrameTimesOnceMoving(QQuickItem& item) {
    // The list (a Flickable: it has `moving`) that holds the item, or the item itself.
    QQuickItem* list = &item;
    // indexOfProperty is negative for a type without the property. If no ancestor has it either,
    // the walk ends at null and recording starts at once.
    while (list != nullptr && list->metaObject()->indexOfProperty("moving") < 0) {
        list = list->parentItem();
    }
    if (list == nullptr) {
        recordFrameTimes();
        return;
    }
    // From the first frame in which the list moves: until the drag has passed Qt's threshold the
    // screen has nothing to draw (a pressed shade at most), and that pause is the gesture's.
    auto* watcher = new QObject(this);
    connect(&window_, &QQuickWindow::afterAnimating, watcher, [this, watcher, list = QPointer<QQuickItem>(list)] {
        // The QPointer turns null if the list is destroyed before it moves; recording then starts
        // without it.
        if (list == nullptr || list->property("moving").toBool()) {
            watcher->deleteLater();
            // deleteLater leaves the watcher alive until the event loop gets to it, so the
            // connection is cut now, or another frame could start a second recording.
            QObject::disconnect(&window_, nullptr, watcher, nullptr);
            recordFrameTimes();
        }
    });
}

void Tour::recordFrameTimes() {
    constexpr int kWindowMs = 2000;
    // frameSwapped comes from the render thread when Qt renders on one.
    struct Frames {
        std::mutex lock;
        std::vector<qint64> intervals;
        qint64 last = -1;
    };
    // Shared by both lambdas, so the data lives as long as either of them may still use it.
    auto frames = std::make_shared<Frames>();
    auto* recorder = new QObject(this);
    // The direct connection takes the time on the thread that swapped; a queued call would add the
    // GUI thread's delay to each interval.
    connect(&window_, &QQuickWindow::frameSwapped, recorder, [this, frames] {
        const qint64 now = clock_.nsecsElapsed();
        const std::lock_guard<std::mutex> hold(frames->lock);
        // The first swap only sets the starting time: swaps at 0, 16 and 33 ms give the intervals
        // 16 and 17.
        if (frames->last >= 0) {
            frames->intervals.push_back(now - frames->last);
        }
        frames->last = now;
    }, Qt::DirectConnection);
    QTimer::singleShot(kWindowMs, recorder, [this, recorder, frames] {
        QObject::disconnect(&window_, nullptr, recorder, nullptr);
        QDir().mkpath(shotDirectory_);
        const QString path = QDir(shotDirectory_).absoluteFilePath(QStringLiteral("frame-times.txt"));
        // Disconnecting does not wait for a swap handler already running on the render thread, so
        // the lock is still needed to read the intervals.
        const std::lock_guard<std::mutex> hold(frames->lock);
        // Opened for appending, so the intervals of earlier flings stay in the file.
        if (FILE* out = std::fopen(qPrintable(path), "a")) {
            for (const qint64 interval : frames->intervals) {
                // Nanoseconds to milliseconds: 16667000 is written as 16.667.
                std::fprintf(out, "%.3f\n", static_cast<double>(interval) / 1e6);
            }
            std::fputs("\n", out);  // one fling's intervals a paragraph
            std::fclose(out);
        }
        recorder->deleteLater();
    });
}

// Schedules no further step, which is what stops the tour, so callers return straight after it.
// main turns finished(false) into exit code 2.
void Tour::fail(const QString& why) {
    std::fprintf(stderr, "tour: %s\n", qPrintable(why));
    emit finished(false);
}

}  // namespace kinora::host
