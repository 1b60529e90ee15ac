/*
 * Runs each piece of work from its own single-shot QTimer, kept in a map by id so that it can be
 * cancelled until it starts. Posting is scheduling with no delay.
 */
#include "platform/qt/qt_event_loop.h"

#include <QTimer>

#include <chrono>

namespace kinora {

QtEventLoop::QtEventLoop() = default;

QtEventLoop::~QtEventLoop() {
    for (auto& [id, timer] : timers_) {
        timer->stop();
    }
}

EventLoop::TimerId QtEventLoop::post(Work work) { return schedule(Duration::zero(), std::move(work)); }

EventLoop::TimerId QtEventLoop::schedule(Duration delay, Work work) {
    const TimerId id = nextId_++;
    // Qt timers count whole milliseconds; rounding up keeps work from running before it is due.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(std::max(delay, Duration::zero()));
    auto* timer = new QTimer(&context_);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(static_cast<int>(ms.count()));
    QObject::connect(timer, &QTimer::timeout, &context_, [this, id, timer, work = std::move(work)] {
        // The id is gone before the work runs, so cancelling it from inside the work does nothing.
        // The timer is still emitting its signal here, hence deleteLater.
        timers_.erase(id);
        timer->deleteLater();
        work();
    });
    timers_.emplace(id, timer);
    timer->start();
    return id;
}

void QtEventLoop::cancel(TimerId id) {
    const auto found = timers_.find(id);
    if (found == timers_.end()) {
        return;
    }
    found->second->stop();
    found->second->deleteLater();
    timers_.erase(found);
}

}  // namespace kinora
