#pragma once

#include <QObject>

#include <memory>
#include <unordered_map>

#include "core/async/event_loop.h"

class QTimer;

namespace kinora {

/// The event loop port on Qt's own loop: precise single-shot timers on the current thread.
class QtEventLoop final : public EventLoop {
public:
    QtEventLoop();
    ~QtEventLoop() override;

    TimerId post(Work work) override;
    TimerId schedule(Duration delay, Work work) override;
    void cancel(TimerId id) override;
    TimePoint now() const override { return Clock::now(); }

private:
    QObject context_;
    TimerId nextId_ = 1;
    std::unordered_map<TimerId, QTimer*> timers_;
};

}  // namespace kinora
