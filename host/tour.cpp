#include "host/tour.h"

#include "host/item_search.h"

#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <functional>

namespace kinora::host {

namespace {

constexpr int kPollMs = 100;
constexpr int kTapAttempts = 150;  // 15 s of polling

}  // namespace

Tour::Tour(QQuickWindow& window, QStringList steps, QString shotDirectory)
    : window_(window), steps_(std::move(steps)), shotDirectory_(std::move(shotDirectory)) {}

void Tour::start() { QTimer::singleShot(0, this, &Tour::next); }

void Tour::next() {
    if (position_ >= steps_.size()) {
        emit finished(true);
        return;
    }
    const QString step = steps_.at(position_++).trimmed();
    const QString verb = step.section(QLatin1Char(':'), 0, 0);
    const QString argument = step.section(QLatin1Char(':'), 1);
    if (verb == QLatin1String("tap")) {
        tryTap(argument, kTapAttempts);
    } else if (verb == QLatin1String("see")) {
        waitToSee(argument, kTapAttempts);
    } else if (verb == QLatin1String("wait")) {
        bool ok = false;
        const int ms = argument.toInt(&ok);
        if (!ok || ms < 0) {
            fail(QStringLiteral("wait needs milliseconds: ") + step);
            return;
        }
        QTimer::singleShot(ms, this, &Tour::next);
    } else if (verb == QLatin1String("shot")) {
        const QString path = QDir(shotDirectory_).absoluteFilePath(argument + QStringLiteral(".png"));
        QDir().mkpath(shotDirectory_);
        if (!window_.grabWindow().save(path)) {
            fail(QStringLiteral("cannot write ") + path);
            return;
        }
        std::fprintf(stderr, "tour: %s\n", qPrintable(path));
        QTimer::singleShot(0, this, &Tour::next);
    } else if (verb == QLatin1String("quit")) {
        emit finished(true);
        QGuiApplication::quit();
    } else {
        fail(QStringLiteral("unknown step: ") + step);
    }
}

void Tour::waitToSee(const QString& target, int attemptsLeft) {
    if (topmostVisible(target) != nullptr) {
        std::fprintf(stderr, "tour: saw %s\n", qPrintable(target));
        QTimer::singleShot(0, this, &Tour::next);
        return;
    }
    if (attemptsLeft <= 0) {
        describeMatches(target);
        fail(target.startsWith(QLatin1Char('~'))
                 ? QStringLiteral("never saw anything labelled \"%1\"").arg(target.mid(1).trimmed())
                 : QStringLiteral("never saw ") + target);
        return;
    }
    QTimer::singleShot(kPollMs, this, [this, target, attemptsLeft] { waitToSee(target, attemptsLeft - 1); });
}

void Tour::tryTap(const QString& objectName, int attemptsLeft) {
    // Taps only an item that stood still since the last look: pages that slide in ignore input
    // until their transition ends.
    QQuickItem* item = topmostVisible(objectName);
    const QPointF position = item != nullptr ? item->mapToScene(QPointF(0, 0)) : QPointF();
    const bool settled = item != nullptr && item == lastSeen_ && position == lastSeenAt_;
    lastSeen_ = item;
    lastSeenAt_ = position;
    if (settled) {
        QTimer::singleShot(kPollMs * 3, this, [this, objectName] {
            if (QQuickItem* still = topmostVisible(objectName)) {
                tap(*still);
                std::fprintf(stderr, "tour: tapped %s\n", qPrintable(objectName));
            }
            lastSeen_ = nullptr;
            QTimer::singleShot(kPollMs * 3, this, &Tour::next);
        });
        return;
    }
    if (attemptsLeft <= 0) {
        describeMatches(objectName);
        fail(objectName.startsWith(QLatin1Char('~'))
                 ? QStringLiteral("nothing labelled \"%1\" showed").arg(objectName.mid(1).trimmed())
                 : QStringLiteral("nothing named ") + objectName + QStringLiteral(" showed"));
        return;
    }
    QTimer::singleShot(kPollMs, this, [this, objectName, attemptsLeft] { tryTap(objectName, attemptsLeft - 1); });
}

QQuickItem* Tour::topmostVisible(const QString& target) const { return topmostShown(window_, target); }

void Tour::describeMatches(const QString& target) const {
    if (target.startsWith(QLatin1Char('~'))) {
        const QString label = target.mid(1).trimmed();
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

void Tour::tap(QQuickItem& item) {
    const QPointF local = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    const QPointF global = window_.mapToGlobal(local.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QGuiApplication::sendEvent(&window_, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QGuiApplication::sendEvent(&window_, &release);
}

void Tour::fail(const QString& why) {
    std::fprintf(stderr, "tour: %s\n", qPrintable(why));
    emit finished(false);
}

}  // namespace kinora::host
